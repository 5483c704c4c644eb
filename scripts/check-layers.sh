#!/usr/bin/env bash
# Fails when an include runs against the layer direction:
#   app -> shell -> features -> editor -> host -> platform -> core
# A folder may include its own files and those of any lower layer. The feature
# folders (dialogs, css, imagemap, ftp, projects, settings) never include each
# other; they may use the editor (the document window they write into).
set -euo pipefail
cd "$(dirname "$0")/.."
python3 - "$@" <<'PY'
import os, re, sys
rank = {"core": 0, "platform": 1, "host": 2, "editor": 3,
        "dialogs": 4, "css": 4, "imagemap": 4, "ftp": 4, "projects": 4, "settings": 4,
        "shell": 5, "app": 6}
include = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)
bad = []
for top in rank:
    for root, _, files in os.walk(top):
        for name in files:
            if not name.endswith((".h", ".cpp", ".inc")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for target in include.findall(text):
                if target == top or target not in rank:
                    continue
                if rank[target] >= rank[top]:
                    bad.append(f"{path}: includes {target}/ ({top} may not)")
for line in bad:
    print(line)
if bad:
    print(f"{len(bad)} include(s) against the layer direction", file=sys.stderr)
    sys.exit(1)
PY
