#!/usr/bin/env bash
# Configures and builds Tagomat in ./build, or in $BUILD_DIR: everything (program and
# tests), or only the targets named in $TARGETS (scripts/run.sh builds the program alone).
# Further arguments go to the CMake configure step (for example -DTAGOMAT_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B "${BUILD_DIR:-build}" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
if [ -n "${TARGETS:-}" ]; then
    # shellcheck disable=SC2086 # a list of target names
    cmake --build "${BUILD_DIR:-build}" --target ${TARGETS}
else
    cmake --build "${BUILD_DIR:-build}"
fi
