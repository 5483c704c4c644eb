#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless, then once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
scripts/check-format.sh
scripts/check-layers.sh
scripts/build.sh
# Widget tests use the offscreen platform (set per test by CMake); the end-to-end
# test of the real binary needs an X display, which xvfb-run provides.
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build --output-on-failure --timeout 300 -j2
# The same suite with the sanitizers, in ./build-asan (unoptimised: quicker to build).
scripts/test-sanitized.sh
# A short fuzzing run of the file readers that take outside input.
FUZZ_SECONDS="${FUZZ_SECONDS:-20}" scripts/fuzz.sh
