#!/usr/bin/env bash
# Starts the real program, waits for its main window, opens a new document with
# Ctrl+N, takes screenshots, checks that the web engine is started only after the main
# window was painted, then changes the document, opens the help window, shows the
# preview and ends the program with SIGTERM, answering its question, and expects a
# clean exit.
set -euo pipefail
program="$1"
out="$2"
if [ -z "${DISPLAY:-}" ]; then
    echo "e2e_start: no X display (run the suite under xvfb-run)" >&2
    exit 1
fi
mkdir -p "$out"
home="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
# A runtime folder of its own: a program another test started meanwhile would otherwise
# take this start over through the single-instance channel.
export XDG_RUNTIME_DIR="$home/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No tip of the day: its window is not part of what is tested here.
mkdir -p "$XDG_CONFIG_HOME/Tagomat"
printf '[nastaveni]\ntip=0\n' >"$XDG_CONFIG_HOME/Tagomat/Tagomat.ini"

start=$(date +%s%N)
TAGOMAT_STARTUP_TIMING=1 "$program" >"$out/tagomat.log" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Tagomat v 2\.6\.1$' | head -n 1)
shown=$(( ($(date +%s%N) - start) / 1000000 ))
echo "main window after ${shown} ms (the splash takes 2000 ms of it)"
sleep 0.5
import -window root "$out/start.png"
# The splash is painted before the main window is built behind it, the main window
# is painted after the splash, and only then is the web engine started.
for _ in $(seq 100); do
    grep -q 'web engine started' "$out/tagomat.log" && break
    sleep 0.1
done
order=$(grep -o -E 'splash painted|main window built|main window painted|web engine started' \
    "$out/tagomat.log" | tr '\n' ,)
if [ "$order" != "splash painted,main window built,main window painted,web engine started," ]; then
    echo "e2e_start: start-up steps in the wrong order: $order" >&2
    cat "$out/tagomat.log" >&2
    exit 1
fi

xdotool windowfocus --sync "$window" key ctrl+n
timeout 10 xdotool search --sync --name 'Nový1_tmp\.htm' >/dev/null
sleep 0.3
import -window root "$out/new-document.png"
# The new document's working copy lies in the per-user program folder.
test -f "$XDG_DATA_HOME/Tagomat/src/Nový1_tmp.htm"
# The program does not link the web engine: the plug-in brings it in, started in the
# background once the main window is up, when its libraries are mapped and Chromium's
# processes (the zygotes) run before any page is asked for.
if ldd "$program" | grep -E 'WebEngine|WebChannel' >&2; then
    echo "e2e_start: the program links the web engine" >&2
    exit 1
fi
started=no
for _ in $(seq 100); do
    if grep -q -E 'WebEngine' "/proc/$pid/maps" && pgrep -P "$pid" -f QtWebEngineProcess >/dev/null; then
        started=yes
        break
    fi
    sleep 0.1
done
if [ "$started" != yes ]; then
    echo "e2e_start: the web engine was not started after the main window" >&2
    exit 1
fi
# The sound preview's plug-in with Qt Multimedia is not loaded before any sound is previewed.
if grep -E 'Multimedia|tagomat_sound' "/proc/$pid/maps" >&2; then
    echo "e2e_start: audio libraries mapped before any sound was previewed" >&2
    exit 1
fi

# A changed document in "Náhled" with the help window open: SIGTERM brings the document
# back to its source, asks whether to save it ("Ne" is answered) and ends the program,
# help window and all.
xdotool mousemove 700 300 click 1 type x
xdotool key F1
timeout 10 xdotool search --sync --onlyvisible --name '^Nápověda - ' >/dev/null
# The "Náhled" tab of the maximised document window, at the bottom of the workspace.
xdotool mousemove 332 983 click 1
sleep 3
import -window root "$out/preview.png"
grep -q -E 'WebEngine|tagomat_webview' "/proc/$pid/maps" || {
    echo "e2e_start: the preview was not shown (no web engine mapped)" >&2
    exit 1
}
kill -TERM "$pid"
if ! timeout 20 xdotool search --sync --onlyvisible --name '^Tagomat$' >/dev/null; then
    echo "e2e_start: no question after SIGTERM" >&2
    import -window root "$out/stuck.png"
    exit 1
fi
sleep 0.3
import -window root "$out/question.png"
xdotool key n
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
    echo "e2e_start: the program did not end after SIGTERM" >&2
    import -window root "$out/stuck.png"
    exit 1
fi
wait "$pid"
echo "clean exit; screenshots in $out"
