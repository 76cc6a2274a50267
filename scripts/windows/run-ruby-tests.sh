#!/usr/bin/env bash
# Runs Ruby test files under Wine with the Windows build, in one Ruby process (they boot the same host
# version). With -r, the interpreter loads <file> first (as ruby -r does).
#
# Usage: scripts/windows/run-ruby-tests.sh [-r <file>] <3.1|2.7> <build ruby dir> <test file>...
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=wine-env.sh
. "$root/scripts/windows/wine-env.sh"
preload=()
if [[ ${1:-} == -r ]]; then
  preload=(-r "$(orven_winpath "$2")")
  shift 2
fi
version=$1
ruby_dir=$2
shift 2

files=()
for file in "$@"; do files+=("$(orven_winpath "$file")"); done
cd "$root"
orven_wine_ruby "$version" -I "$(orven_winpath "$ruby_dir")" -I "$(orven_winpath "$root/test/ruby")" "${preload[@]}" \
  -e 'files = ARGV.dup; ARGV.clear; files.each { |f| require f }' -- "${files[@]}"
