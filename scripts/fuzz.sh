#!/usr/bin/env bash
# Fuzzes the parsers of outside text for a fixed time each: the literal reader, the registry path parser
# and the host's shortcut entries. Builds their libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in a build directory of its own and runs each from its committed seed corpus
# with a fixed seed. A crash fails the script and leaves the input in the build directory.
#
# Usage: scripts/fuzz.sh [seconds]      (default 30 per target; ORVEN_FUZZ_BUILD_DIR overrides build-fuzz/)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
build_dir=${ORVEN_FUZZ_BUILD_DIR:-build-fuzz}

if ! command -v clang++ >/dev/null || [[ ! -e $(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a) ]]; then
  echo "fuzz.sh needs clang with libFuzzer: apt-get install -y clang libclang-rt-dev" >&2
  exit 1
fi

CC=clang CXX=clang++ cmake -S test/fuzz -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j2 --target literal_reader_fuzz registry_path_fuzz shortcut_entries_fuzz

# New inputs found during a run go to a scratch directory, never into the committed corpus.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# fuzz <target> <seed corpus> [libFuzzer option...]
fuzz() {
  local target=$1 corpus=$2
  shift 2
  mkdir -p "$scratch/$target"
  "$build_dir/$target" -seed=1 -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 "$@" \
    -artifact_prefix="$build_dir/" "$scratch/$target" "$corpus"
}

fuzz literal_reader_fuzz test/fuzz/corpus -dict=test/fuzz/literal.dict
fuzz registry_path_fuzz test/fuzz/registry_path_corpus
fuzz shortcut_entries_fuzz test/fuzz/shortcut_corpus
