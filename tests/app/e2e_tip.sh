#!/usr/bin/env bash
# The tip of the day on a first start of the real program: an empty settings store and the
# shipped tip file copied into the per-user folder. The window "Víte že....." appears after
# the main window; OK stores the number of the tip shown (the second: the first shown is the
# one after the default 1). Unticked, the next start shows no tip window.
set -euo pipefail
program="$1"
out="$2"
if [ -z "${DISPLAY:-}" ]; then
    echo "e2e_tip: no X display (run the suite under xvfb-run)" >&2
    exit 1
fi
mkdir -p "$out"
home="$(mktemp -d)"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
ini="$XDG_CONFIG_HOME/Tagomat/Tagomat.ini"

run() {
    "$program" >>"$out/tagomat-tip.log" 2>&1 &
    pid=$!
    main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tagomat v ' | head -n 1)
}
stop() {
    kill "$pid"
    wait "$pid" || true
    pid=
}

run
tip=$(timeout 10 xdotool search --sync --onlyvisible --name '^Víte že\.\.\.\.\.$' | head -n 1)
sleep 0.3
import -window root "$out/tip.png"
# The shipped tips are in the user's folder; the tip window shows one of them.
test -s "$XDG_DATA_HOME/Tagomat/src/tipdne.txt"
xdotool windowfocus --sync "$tip" key Return
sleep 0.5
if xdotool search --onlyvisible --name '^Víte že\.\.\.\.\.$' >/dev/null; then
    echo "e2e_tip: OK did not close the tip window" >&2
    exit 1
fi
grep -i -q '^tipx=2' "$ini" || { echo "e2e_tip: TipX not stored" >&2; cat "$ini" >&2; exit 1; }
stop

# Second start: the tip window again; its check box unticked (Alt+Z) and closed.
run
tip=$(timeout 10 xdotool search --sync --onlyvisible --name '^Víte že\.\.\.\.\.$' | head -n 1)
xdotool windowfocus --sync "$tip" key alt+z
sleep 0.3
xdotool key Escape
sleep 0.5
grep -i -q '^tip=0' "$ini" || { echo "e2e_tip: Tip not switched off" >&2; cat "$ini" >&2; exit 1; }
grep -i -q '^tipx=3' "$ini" || { echo "e2e_tip: TipX not advanced" >&2; cat "$ini" >&2; exit 1; }
stop

# Third start: no tip window.
run
sleep 2
if xdotool search --onlyvisible --name '^Víte že\.\.\.\.\.$' >/dev/null; then
    echo "e2e_tip: the tip window came although it is switched off" >&2
    exit 1
fi
stop
echo "e2e_tip: the tip window came on the first start and stayed away when switched off"
