#!/usr/bin/env bash
# Fails when an include runs against the layer direction:
#   app -> shell -> features -> widgets -> editor -> host -> platform -> core
# A folder may include its own files and those of any lower layer. The feature
# folders (dialogs, css, imagemap, explorer, quickinsert, ftp, projects, settings, checks) never
# include each other; what more than one of them uses lives in widgets/ (the shared
# widgets layer).
# A folder of code that is in no layer of the table fails too (an include of it, or a
# source folder at the top that the table does not name): a new folder is given its
# place before it is used.
# The web engine plug-in (platform/webview/) is a library of its own: it alone includes
# Qt WebEngine and WebChannel, of the program only the interface platform/visual_engine.h,
# and no other folder includes it.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 - "$@" <<'PY'
import os, re, sys
rank = {"core": 0, "platform": 1, "host": 2, "editor": 3, "widgets": 4,
        "dialogs": 5, "css": 5, "imagemap": 5, "explorer": 5, "quickinsert": 5, "ftp": 5,
        "projects": 5, "settings": 5, "checks": 5,
        "shell": 6, "app": 7}
# Top folders that hold no code of the program's layers.
outside = {"tests", "bench", "data", "scripts", "build", "docs", "cmake", "packaging"}
include = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)
own_include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
web_include = re.compile(r'^\s*#\s*include\s+<(?:QtWebEngine\w*/|QtWebChannel/)?(QWebEngine\w*|QWebChannel\w*)', re.M)
plugin = "platform/webview/"
bad = []
for entry in sorted(os.listdir(".")):
    # Build folders (build, build-asan, build-bench…) hold generated code of their own.
    if (entry.startswith(".") or entry.startswith("build") or entry in rank or entry in outside
            or not os.path.isdir(entry)):
        continue
    for root, _, files in os.walk(entry):
        if any(n.endswith((".h", ".cpp", ".inc")) for n in files):
            bad.append(f"{entry}/: holds code but has no layer (add it to the table)")
            break
for top in rank:
    for root, _, files in os.walk(top):
        for name in files:
            if not name.endswith((".h", ".cpp", ".inc")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            in_plugin = path.startswith(plugin)
            for target in include.findall(text):
                if target == top:
                    continue
                if target not in rank:
                    if os.path.isdir(target) and target not in outside:
                        bad.append(f"{path}: includes {target}/, a folder with no layer")
                    continue
                if rank[target] >= rank[top]:
                    bad.append(f"{path}: includes {target}/ ({top} may not)")
            for header in own_include.findall(text):
                if in_plugin and "/" in header and header != "platform/visual_engine.h":
                    bad.append(f"{path}: includes {header} (the plug-in uses only platform/visual_engine.h)")
                if not in_plugin and header.startswith(plugin):
                    bad.append(f"{path}: includes {header} (only the plug-in's own files may)")
            for header in web_include.findall(text):
                if not in_plugin:
                    bad.append(f"{path}: includes <{header}> (only {plugin} links Qt WebEngine)")
for line in bad:
    print(line)
if bad:
    print(f"{len(bad)} include(s) against the layer direction", file=sys.stderr)
    sys.exit(1)
PY

# Settings are typed records read and written through SettingsService (get and set, one
# change signal): only core/settings/ reaches the store's keys (SettingsStore::read, write,
# contains, snapshot, deleteAll) or QSettings. Tests and benchmarks, which prepare and
# inspect the store, are not checked.
python3 - "$@" <<'PY'
import os, re, sys
raw = re.compile(r'\bSettingsStore\s*::\s*(read|write|contains|snapshot|deleteAll)\b|\bQSettings\b')
comment = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
allowed = "core/settings/"
skipped = ("tests", "bench", ".git")
bad = []
for root, dirs, files in os.walk("."):
    rel = os.path.relpath(root, ".")
    if rel != "." and (rel.split(os.sep)[0] in skipped or rel.split(os.sep)[0].startswith("build")
                       or os.path.basename(rel).startswith(".")):
        dirs[:] = []
        continue
    for name in files:
        if not name.endswith((".h", ".cpp", ".inc")):
            continue
        path = os.path.normpath(os.path.join(rel, name))
        if path.startswith(allowed):
            continue
        with open(path, encoding="utf-8") as f:
            text = comment.sub("", f.read())
        for match in raw.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            bad.append(f"{path}:{line}: {match.group(0)} (settings are read and written "
                       f"through a record and SettingsService, outside {allowed} never raw)")
for line in bad:
    print(line)
if bad:
    print(f"{len(bad)} raw settings access(es) outside {allowed}", file=sys.stderr)
    sys.exit(1)
PY
