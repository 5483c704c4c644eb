#!/usr/bin/env bash
# Runs the benchmarks, times the start of an empty Qt window as the floor of start-up
# and, when Geany is installed, the same start-up and file opening with Geany on the
# same virtual display, printing the ratios against both.
#   bench/run.sh [runs]          (default 3 runs each, the median is reported)
#   bench/run.sh runs startup    only start-up, the program and the floor in turns
#   bench/run.sh runs preview    only the first preview (bench_preview, 1 MB page), with
#                                the web engine started ahead as the program does and
#                                started by the click, in turns; with BASE=<commit> also
#                                with the web engine plug-in of that commit (built in
#                                build-bench-base)
# The build runs as many compile jobs as CMAKE_BUILD_PARALLEL_LEVEL allows.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
only="${2:-}"

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGOMAT_BUILD_BENCH=ON \
    -DTAGOMAT_BUILD_TESTS=OFF >/dev/null
if [ "$only" = preview ]; then
    cmake --build build-bench --target bench_preview tagomat tagomat_webview >/dev/null
    if [ -n "${BASE:-}" ]; then
        # The plug-in of the other commit, in a worktree of its own: the program around it
        # is this one's, so the two differ only in the web engine's side.
        base_src=build-bench-base/src
        [ -d "$base_src" ] || git worktree add --detach "$base_src" "$BASE" >/dev/null
        git -C "$base_src" checkout -q --detach "$BASE"
        cmake -S "$base_src" -B build-bench-base/build -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DTAGOMAT_BUILD_TESTS=OFF >/dev/null
        cmake --build build-bench-base/build --target tagomat_webview >/dev/null
    fi
else
    cmake --build build-bench --target tagomat bench_documents bench_syntax bench_empty_window >/dev/null
fi
bench=build-bench/bench/bench_documents
work="$(mktemp -d)"
display=:$((70 + RANDOM % 20))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY="$display" QTWEBENGINE_DISABLE_SANDBOX=1
sleep 1

# Runs a check every 10 ms until it succeeds (xdotool's own --sync looks only twice a
# second); fails when the process it waits for has ended or after 60 s.
wait_for() { # pid check...
    local pid=$1; shift
    local deadline=$((SECONDS + 60))
    until "$@" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
            echo "run.sh: gave up waiting for: $*" >&2
            return 1
        fi
        sleep 0.01
    done
}
# Waits for a shown window whose name matches.
wait_window() { wait_for "$1" xdotool search --onlyvisible --name "$2"; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# The pages to open (start-up and the first preview need none).
[ -n "$only" ] || for mb in 20 100 500; do "$bench" generate "$mb" "$work/page$mb.htm"; done

# Start-up until the main window is painted, the splash's 2000 ms left out: the program
# prints when its splash was painted, counted from the launch time this script passes
# (TAGOMAT_LAUNCH_NS), and when its main window was painted, counted from the splash's
# end. The empty window prints its first paint counted the same way.
launch_ns() { date +%s%N; }
tagomat_start() {
    local home="$work/home"; rm -rf "$home"; mkdir -p "$home/.config/Tagomat"
    printf '[nastaveni]\ntip=0\n' >"$home/.config/Tagomat/Tagomat.ini"
    # The last run's figures must not be read before this run has started writing.
    rm -f "$work/timing"
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        TAGOMAT_STARTUP_TIMING=1 TAGOMAT_LAUNCH_NS=$(launch_ns) build-bench/tagomat \
        >/dev/null 2>"$work/timing" &
    local pid=$!
    if wait_for "$pid" grep -q 'after the splash' "$work/timing"; then
        local splash after
        splash=$(sed -n 's/.*splash painted \([0-9]*\) ms after the process start.*/\1/p' "$work/timing")
        after=$(sed -n 's/.*main window painted \([0-9]*\) ms after the splash.*/\1/p' "$work/timing")
        echo $(( splash + after ))
    fi
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
}
floor_start() {
    TAGOMAT_LAUNCH_NS=$(launch_ns) build-bench/bench/bench_empty_window 2>/dev/null |
        awk '$1 == "empty_window_ms" {printf "%d\n", $2}'
}
floor_value() { build-bench/bench/bench_empty_window 2>/dev/null | awk -v k="$1" '$1 == k {print $2}'; }
# Geany until its window shows, optionally with a file (its name in the title).
geany_start() {
    local file="${1:-}" pattern="Geany"
    [ -n "$file" ] && pattern="$(basename "$file")"
    rm -rf "$work/geany"; mkdir -p "$work/geany"
    local t0; t0=$(now_ms)
    geany -c "$work/geany" -i -m -n -p -s -t ${file:+"$file"} >/dev/null 2>&1 &
    local pid=$!
    wait_window "$pid" "$pattern" && echo $(( $(now_ms) - t0 ))
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
}

declare -A result
measure() { # name command...
    local name=$1; shift
    local values=()
    # A run that gave no value (its process ended early) is left out.
    for _ in $(seq "$runs"); do values+=("$("$@")"); done
    result[$name]=$(printf '%s\n' "${values[@]}" | grep . | median)
    printf '%-28s %10s\n' "$name" "${result[$name]}"
}
# Runs bench_documents $runs times with the given mode and size; each figure it prints is
# then reported as the median of the runs under a name.
series() { for _ in $(seq "$runs"); do "$bench" "$1" "${2:-}" 2>/dev/null; done >"$work/series"; }
figure() { # name key
    result[$1]=$(awk -v k="$2" '$1 == k {print $2}' "$work/series" | median)
    printf '%-28s %10s\n' "$1" "${result[$1]}"
}

# The program and the floor start in turns, so that both meet the same load of the
# machine; prints the medians and the quartiles.
quartiles() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+3)/4)] " / " a[int((NR+1)/2)] " / " a[int((3*NR+3)/4)]}'; }
startup_in_turns() {
    local program=() floor=()
    for _ in $(seq "$runs"); do
        program+=("$(tagomat_start)")
        floor+=("$(floor_start)")
    done
    result[startup_ms]=$(printf '%s\n' "${program[@]}" | grep . | median)
    result[floor_startup_ms]=$(printf '%s\n' "${floor[@]}" | grep . | median)
    printf '%-28s %10s   (quartiles %s)\n' startup_ms "${result[startup_ms]}" \
        "$(printf '%s\n' "${program[@]}" | grep . | quartiles)"
    printf '%-28s %10s   (quartiles %s)\n' floor_startup_ms "${result[floor_startup_ms]}" \
        "$(printf '%s\n' "${floor[@]}" | grep . | quartiles)"
}

# The first preview: the click on "Náhled" to the page's pixels on the screen, the frames
# in which the main window was gone meanwhile, and the memory of the program and of the
# web engine's processes. Each build runs in a home of its own, created anew.
preview_run() { # [plug-in folder]
    local home="$work/home-preview"; rm -rf "$home"; mkdir -p "$home"
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache" build-bench/bench/bench_preview 1 "$@" 2>/dev/null
}
preview_in_turns() {
    local names=(prepared click)
    if [ -n "${BASE:-}" ]; then names+=(base); fi
    for _ in $(seq "$runs"); do
        preview_run prepared >>"$work/preview-prepared"
        preview_run >>"$work/preview-click"
        # The real program from outside, its data from the source tree.
        TAGOMAT_DATA_DIR="$PWD/data" build-bench/bench/bench_preview program build-bench/tagomat \
            1 2>/dev/null >>"$work/preview-program"
        if [ -n "${BASE:-}" ]; then
            preview_run "$PWD/build-bench-base/build/plugins" >>"$work/preview-base"
        fi
    done
    echo "== program: this tree's program from outside, the page clicked 3 s after its start"
    for key in program_preview_first_ms program_preview_blank_frames \
        program_preview_window_unmapped rss_main_prepared pss_main_prepared rss_engine_prepared \
        pss_engine_prepared rss_main_page pss_main_page rss_engine_page pss_engine_page; do
        printf '%-28s %10s   (quartiles %s)\n' "$key" \
            "$(awk -v k="$key" '$1 == k {print $2}' "$work/preview-program" | median)" \
            "$(awk -v k="$key" '$1 == k {print $2}' "$work/preview-program" | quartiles)"
    done
    for name in "${names[@]}"; do
        local what="this tree, the engine started ahead"
        [ "$name" = click ] && what="this tree, the engine started by the click"
        [ "$name" = base ] && what="$BASE, the engine started by the click"
        echo "== ${name}: the plug-in of ${what} (median, quartiles of $runs runs)"
        for key in preview_first_ms preview_again_ms prepare_longest_wait_ms preview_blank_frames preview_blank_ms \
            preview_window_recreated preview_window_unmapped preview_longest_wait_ms \
            rss_main_before rss_main_prepared pss_main_prepared rss_engine_prepared \
            pss_engine_prepared rss_main_page pss_main_page pss_engine_page rss_engine_page \
            engine_processes_page rss_main_closed pss_engine_closed rss_engine_closed \
            engine_processes_closed; do
            printf '%-28s %10s   (quartiles %s)\n' "$key" \
                "$(awk -v k="$key" '$1 == k {print $2}' "$work/preview-$name" | median)" \
                "$(awk -v k="$key" '$1 == k {print $2}' "$work/preview-$name" | quartiles)"
        done
    done
}

if [ "$only" = preview ]; then
    preview_in_turns
    exit 0
fi

echo "== Tagomat (ms, MB, x file size; median of $runs)"
startup_in_turns
if [ "$only" = startup ]; then
    awk -v a="${result[startup_ms]}" -v b="${result[floor_startup_ms]}" \
        'BEGIN {printf "startup / empty window  %.2f\n", a / b}'
    exit 0
fi
measure floor_rss_MB floor_value empty_window_rss
for mb in 1 20 64 100 500 1000; do
    series open "$mb"
    figure "open_${mb}MB_ms" open_ms
    figure "open_${mb}MB_cpu_ms" open_cpu_ms
    figure "open_${mb}MB_peak_x" open_peak_per_file_byte
    figure "open_${mb}MB_longest_wait_ms" open_longest_event_wait
done
series keys 100
for place in start middle end; do figure "keystroke_${place}_100MB_ms" "keystroke_${place}_ms"; done
figure keystroke_end_first_100MB_ms keystroke_end_first_ms
series insert 100
figure vloz_tag_first_100MB_ms vloz_tag_first_ms
figure vloz_tag_next_100MB_ms vloz_tag_next_ms
series idle
figure idle_document_MB idle_total_rss
series ten
figure ten_1MB_documents_MB ten_1MB_documents_rss
echo "== Tagomat / empty Qt window"
awk -v a="${result[startup_ms]}" -v b="${result[floor_startup_ms]}" \
    'BEGIN {printf "startup            %.2f\n", a / b}'
awk -v a="${result[idle_document_MB]}" -v b="${result[floor_rss_MB]}" \
    'BEGIN {printf "memory (idle)      %.2f\n", a / b}'

QT_QPA_PLATFORM=offscreen build-bench/bench/bench_syntax 20 2>/dev/null | sed 's/^/tokenizer: /' || true

if command -v geany >/dev/null; then
    echo "== Geany (ms; median of $runs), same display"
    measure geany_startup_ms geany_start
    for mb in 20 100 500; do
        measure "geany_with_${mb}MB_ms" geany_start "$work/page$mb.htm"
        result[geany_open_${mb}MB_ms]=$(( ${result[geany_with_${mb}MB_ms]%.*} - ${result[geany_startup_ms]%.*} ))
    done
    echo "== Tagomat / Geany"
    awk -v a="${result[startup_ms]}" -v b="${result[geany_startup_ms]}" \
        'BEGIN {printf "startup            %.2f\n", a / b}'
    for mb in 20 100 500; do
        awk -v a="${result[open_${mb}MB_ms]}" -v b="${result[geany_open_${mb}MB_ms]}" -v mb="$mb" \
            'BEGIN {printf "open %3d MB        %.2f  (Geany %d ms)\n", mb, a / b, b}'
    done
else
    echo "Geany is not installed (apt-get install geany): no side-by-side figures."
fi
