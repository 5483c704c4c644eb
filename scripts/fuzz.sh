#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in ./build-fuzz and runs each for a short time (FUZZ_SECONDS, default 30) on a seed corpus
# made of the test fixtures. Exits non-zero when a target crashes or a sanitizer reports.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-30}"
cxx="${FUZZ_CXX:-clang++}"

if ! command -v "$cxx" >/dev/null; then
    echo "fuzz.sh: $cxx not found (Debian package clang)" >&2
    exit 1
fi
# libFuzzer's runtime comes in a package of its own (libclang-rt-dev), only recommended by clang.
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    echo "fuzz.sh: $cxx cannot link libFuzzer (Debian package libclang-rt-dev)" >&2
    exit 1
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build build-fuzz --target fuzz_image_header fuzz_html_merge fuzz_text_codec write_image_seeds

seeds=build-fuzz/fuzz/seeds/image_header
corpus=build-fuzz/fuzz/corpus/image_header
artifacts=build-fuzz/fuzz/artifacts/
rm -rf "$seeds"
mkdir -p "$corpus" "$artifacts"
build-fuzz/tests/fuzz/write_image_seeds "$seeds"

# New inputs go to the corpus folder (kept between runs), crashing ones to the artifacts.
build-fuzz/tests/fuzz/fuzz_image_header -max_total_time="$seconds" -timeout=5 \
    -rss_limit_mb=2048 -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus" "$seeds"

# The HTML tokenizer and the merge of visual changes read the user's documents.
mkdir -p build-fuzz/fuzz/corpus/html_merge
build-fuzz/tests/fuzz/fuzz_html_merge -max_total_time="$seconds" -timeout=5 \
    -rss_limit_mb=2048 -artifact_prefix="$artifacts" -print_final_stats=1 \
    build-fuzz/fuzz/corpus/html_merge

# Reading a document and writing it unchanged gives its bytes back, in every encoding.
mkdir -p build-fuzz/fuzz/corpus/text_codec
build-fuzz/tests/fuzz/fuzz_text_codec -max_total_time="$seconds" -timeout=5 \
    -rss_limit_mb=2048 -artifact_prefix="$artifacts" -print_final_stats=1 \
    build-fuzz/fuzz/corpus/text_codec
