#!/usr/bin/env bash
# Installs what is missing, builds the program (not the test suite) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
TARGETS=tagomat scripts/build.sh
exec build/tagomat "$@"
