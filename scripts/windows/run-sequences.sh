#!/usr/bin/env bash
# Builds the simulation's portable message-sequence checks against the real Windows headers with
# mingw-w64 and runs them under Wine: the simulation's expectations, held against a real Win32.
#
# Usage: scripts/windows/run-sequences.sh <build dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$1/message_sequences.exe
sources=("$root"/winsim/tests/portable/*.cpp)

mkdir -p "$1"
if [[ ! -f $out ]] || [[ -n $(find "$root/winsim/tests/portable" -newer "$out" -print -quit) ]]; then
  x86_64-w64-mingw32-g++-posix -std=c++17 -O1 -Wall -Wextra -Werror -I "$root/winsim/tests" \
    "${sources[@]}" -static -lshlwapi -lwinmm -liphlpapi -lcomctl32 -lgdi32 -lpsapi -o "$out"
fi
# The library the checks load and free by its path.
library=$1/winsim_check_library.dll
if [[ ! -f $library ]] || [[ $root/winsim/tests/check_library.cpp -nt $library ]]; then
  x86_64-w64-mingw32-g++-posix -std=c++17 -O1 -Wall -Wextra -Werror -shared -static-libgcc \
    "$root/winsim/tests/check_library.cpp" -o "$library"
fi

# shellcheck source=wine-env.sh
. "$root/scripts/windows/wine-env.sh"
WINSIM_CHECK_LIBRARY=$(orven_winpath "$library" | tr / '\\') orven_wine "$out"
