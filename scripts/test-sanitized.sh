#!/usr/bin/env bash
# Builds the program and the tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-asan and runs the whole suite there headless. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh -DTAGOMAT_SANITIZE=ON
suppressions="$PWD/tests/sanitizer"
# The size check of a sized delete is off because Qt WebEngine's own library (Chromium)
# deletes an object through a base of another size when a page goes; an ASan suppressions
# file cannot name that kind of report. Leaks inside WebEngine and fontconfig are listed in
# lsan.supp.
# Allocations are traced with the full unwinder: frames of libraries without frame
# pointers would otherwise end the stack before a suppression can match it.
export ASAN_OPTIONS="new_delete_type_mismatch=0:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build-asan --output-on-failure --timeout 600 -j2
