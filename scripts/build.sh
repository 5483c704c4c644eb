#!/usr/bin/env bash
# Configures and builds Tagomat (program and tests) in ./build, or in $BUILD_DIR.
# Further arguments go to the CMake configure step (for example -DTAGOMAT_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B "${BUILD_DIR:-build}" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "${BUILD_DIR:-build}"
