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
# A runtime folder of its own: a program another test started meanwhile would otherwise
# take these starts over through the single-instance channel.
export XDG_RUNTIME_DIR="$home/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
tipName='^Víte že\.\.\.\.\.$'

# The tip window of this start's program, waited for up to 30 s (an instrumented build
# under load starts slowly).
tipWindow() {
    timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name "$tipName" | head -n 1
}
# True while this start's program shows its tip window.
tipShown() {
    xdotool search --all --onlyvisible --pid "$pid" --name "$tipName" >/dev/null
}
# Waits up to 30 s for a line of the settings file (the program writes it as it can; an
# instrumented build starting its web engine in the background may take long).
waitForIni() {
    for _ in $(seq 150); do
        grep -i -q "$1" "$ini" 2>/dev/null && return 0
        sleep 0.2
    done
    return 1
}

run() {
    "$program" >>"$out/tagomat-tip.log" 2>&1 &
    pid=$!
    main=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Tagomat v ' | head -n 1)
}
stop() {
    kill "$pid"
    wait "$pid" || true
    pid=
}

run
tip=$(tipWindow) || { echo "e2e_tip: no tip window came" >&2; exit 1; }
sleep 0.3
import -window root "$out/tip.png"
# The shipped tips are in the user's folder; the tip window shows one of them.
test -s "$XDG_DATA_HOME/Tagomat/src/tipdne.txt"
xdotool windowfocus --sync "$tip" key Return
waitForIni '^tipx=2' || { echo "e2e_tip: TipX not stored" >&2; cat "$ini" >&2; exit 1; }
if tipShown; then
    echo "e2e_tip: OK did not close the tip window" >&2
    exit 1
fi
stop

# Second start: the tip window again; its check box unticked (Alt+Z) and closed.
run
tip=$(tipWindow) || { echo "e2e_tip: no tip window came" >&2; exit 1; }
xdotool windowfocus --sync "$tip" key alt+z
# Alt+Z presses the check box for a moment before it clicks it; Escape while it is still
# down only lets it go up (and does not close the window). The click has come once the
# setting is written: only then Escape.
waitForIni '^tip=0' || { echo "e2e_tip: Tip not switched off" >&2; cat "$ini" >&2; exit 1; }
xdotool windowfocus --sync "$tip" key Escape
waitForIni '^tipx=3' || { echo "e2e_tip: TipX not advanced" >&2; cat "$ini" >&2; exit 1; }
stop

# Third start: no tip window.
run
sleep 2
if tipShown; then
    echo "e2e_tip: the tip window came although it is switched off" >&2
    exit 1
fi
stop
echo "e2e_tip: the tip window came on the first start and stayed away when switched off"
