#!/usr/bin/env bash
# Fuzzes the literal reader for a fixed time: builds its libFuzzer target with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer) in a build directory of its own and runs it from the committed seed
# corpus with a fixed seed. A crash fails the script and leaves the input in the build directory.
#
# Usage: scripts/fuzz.sh [seconds]      (default 30; ORVEN_FUZZ_BUILD_DIR overrides build-fuzz/)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
build_dir=${ORVEN_FUZZ_BUILD_DIR:-build-fuzz}

if ! command -v clang++ >/dev/null || [[ ! -e $(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a) ]]; then
  echo "fuzz.sh needs clang with libFuzzer: apt-get install -y clang libclang-rt-dev" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S test/fuzz -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j2 --target literal_reader_fuzz

# New inputs found during the run go to a scratch directory, never into the committed corpus.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build_dir/literal_reader_fuzz" -seed=1 -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -dict=test/fuzz/literal.dict \
  -artifact_prefix="$build_dir/" "$scratch" test/fuzz/corpus
