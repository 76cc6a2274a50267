#!/usr/bin/env bash
# Writes a copy of a Windows Ruby's import library that offers only Ruby's own API.
#
#   scripts/windows/ruby-api-implib.sh <lib...-ruby...dll.a> <output.dll.a>
#
# The Ruby DLL also exports its POSIX and Win32 replacements under the plain names (Sleep, getenv, read,
# write, close, clock_gettime, ...). Linked with the full import library, a reference to such a name from
# the C++ runtime linked into an extension (winpthread's Sleep, for one) binds to Ruby's replacement
# instead of the system's, which is wrong outside Ruby's threads: Ruby 2.7's Sleep then aborts the process
# from a std::thread join. Ruby's headers reach those replacements only through rb_w32_* names, which stay.
set -euo pipefail

[ $# -eq 2 ] || { echo "usage: ${0##*/} <ruby import library> <output>" >&2; exit 2; }
in=$1
out=$2
triplet=x86_64-w64-mingw32
[ -f "$in" ] || { echo "${0##*/}: $in: no such file" >&2; exit 1; }

# Ruby's API: rb_*, ruby_*, RUBY_* data, the st_* hash tables and the Onigmo regexp engine.
keep='^(rb_|ruby_|RUBY_|st_|onig|Onig|ONIG)'
drop=$("$triplet-nm" -A "$in" 2>/dev/null |
    awk -v keep="$keep" '
        $(NF - 1) == "I" && $NF ~ /^__imp_/ {
            name = substr($NF, 7)
            member = $1; sub(/:[^:]*$/, "", member); sub(/^.*:/, "", member)
            if (name !~ keep) print member
        }' | sort -u)

tmp="$out.tmp.$$"
cp "$in" "$tmp"
if [ -n "$drop" ]; then
    # shellcheck disable=SC2086 # member names have no spaces
    "$triplet-ar" d "$tmp" $drop
fi
"$triplet-ranlib" "$tmp"
mv "$tmp" "$out"
