#!/usr/bin/env bash
# Checks a Windows Ruby extension DLL built with mingw-w64:
#   - a 64-bit x86-64 PE32+ DLL;
#   - its export directory names the given module and exports exactly the given names (no others, none by
#     ordinal only);
#   - every DLL it imports is on the allow-list: Windows' own DLLs that the library may use, their API
#     sets, the C runtime (msvcrt, the UCRT) and the Ruby DLL (x64-*-ruby*.dll). A C++ runtime DLL
#     (libstdc++, libgcc, libwinpthread) there means it was not linked statically;
#   - what it imports from the Ruby DLL is Ruby's API only;
#   - with --ruby-dll, the Ruby DLL it imports is that one (the Ruby it was built for).
#
#   scripts/windows/check-dll.sh --module brask_lib.so [--ruby-dll x64-msvcrt-ruby310.dll] <dll> <export name>...
set -euo pipefail

OBJDUMP=${OBJDUMP:-x86_64-w64-mingw32-objdump}
ALLOWED='kernel32.dll user32.dll gdi32.dll advapi32.dll shlwapi.dll winmm.dll iphlpapi.dll psapi.dll
msvcrt.dll ucrtbase.dll'

usage() { echo "usage: ${0##*/} --module <module name> [--ruby-dll <name>] <dll> <export name>..." >&2; exit 2; }

module=
ruby_dll=
while [ $# -gt 0 ]; do
    case $1 in
    --module) [ $# -ge 2 ] || usage; module=$2; shift 2 ;;
    --ruby-dll) [ $# -ge 2 ] || usage; ruby_dll=$2; shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
    esac
done
if [ -z "$module" ] || [ $# -lt 2 ]; then usage; fi
dll=$1
shift
expected=$(printf '%s\n' "$@" | sort)
[ -f "$dll" ] || { echo "check-dll: $dll: no such file" >&2; exit 1; }
command -v "$OBJDUMP" >/dev/null || { echo "check-dll: $OBJDUMP not found (apt-get install binutils-mingw-w64-x86-64)" >&2; exit 1; }

dump=$("$OBJDUMP" -p "$dll" 2>&1) || { echo "check-dll: $dll: objdump cannot read it: $dump" >&2; exit 1; }

# One pass over the private headers: format, magic, characteristics, imports, export directory.
parsed=$(awk '
    /file format / { print "format " $NF }
    /^Magic/ { print "magic " $0 }
    /^Characteristics/ { print "characteristics " $2 }
    /^\tDLL Name: / { print "import " $3; dll = tolower($3) }
    /^The Import Tables/ { imports = 1 }
    /^The Export Tables/ || /^The Function Table/ { imports = 0 }
    imports && dll ~ /^x64-.*-ruby.*\.dll$/ && /^\t[0-9a-f]+\t +[0-9]+ +[^ ]+$/ { print "rubysym " $NF }
    /^The Export Tables/ { exports = 1 }
    exports && /^Name[ \t]/ { print "module " $NF }
    exports && /^\tExport Address Table[ \t]+[0-9a-fA-F]+$/ && !counted++ { print "addresses " $NF }
    exports && /^\t\[Name Pointer\/Ordinal\] Table[ \t]+[0-9a-fA-F]+$/ && !named++ { print "names " $NF }
    /^\[Ordinal\/Name Pointer\] Table/ { names = 1; next }
    names && /^[ \t]*$/ { names = 0 }
    names && /^\t\[ *[0-9]+\] / { sub(/^\t\[ *[0-9]+\] /, ""); print "export " $0 }
' <<<"$dump")
field() { sed -n "s/^$1 //p" <<<"$parsed"; }
oneline() { tr '\n' ' ' <<<"$1" | sed 's/ *$//'; }

failures=()
format=$(field format)
magic=$(field magic)
characteristics=$(field characteristics)
[ "$format" = pei-x86-64 ] || failures+=("format is '${format:-unknown}', expected pei-x86-64")
[[ $magic == *'(PE32+)'* ]] || failures+=("not PE32+ (${magic:-no optional header})")
if [ -n "$characteristics" ] && (( (characteristics & 0x2000) == 0 )); then
    failures+=("not a DLL (characteristics $characteristics)")
fi

actual_module=$(field module)
exports=$(field export | sort)
[ "$actual_module" = "$module" ] || failures+=("module name is '${actual_module:-none}', expected '$module'")
unexpected=$(comm -13 <(echo "$expected") <(echo "$exports") | sed '/^$/d')
missing=$(comm -23 <(echo "$expected") <(echo "$exports") | sed '/^$/d')
[ -z "$unexpected" ] || failures+=("unexpected exports: $(oneline "${unexpected}")")
[ -z "$missing" ] || failures+=("missing exports: $(oneline "${missing}")")
addresses=$(field addresses)
names=$(field names)
if [ -n "$addresses" ] && [ -n "$names" ] && (( 16#$addresses != 16#$names )); then
    failures+=("$(( 16#$addresses - 16#$names )) export(s) by ordinal only")
fi

imports=$(field import)
bad_imports=()
for imp in $imports; do
    lower=${imp,,}
    case $lower in
    api-ms-win-*.dll | x64-*-ruby*.dll) continue ;;
    esac
    grep -qw -- "$lower" <<<"$ALLOWED" || bad_imports+=("$imp")
done
[ ${#bad_imports[@]} -eq 0 ] || failures+=("imports not allowed: ${bad_imports[*]}")
if [ -n "$ruby_dll" ]; then
    ruby_imports=$(tr ' ' '\n' <<<"${imports,,}" | grep -E '^x64-.*-ruby.*\.dll$' || true)
    [ "$ruby_imports" = "${ruby_dll,,}" ] ||
        failures+=("imports Ruby DLL '$(oneline "${ruby_imports:-none}")', expected '$ruby_dll'")
fi
# From the Ruby DLL only Ruby's API: its POSIX and Win32 replacements (Sleep, read, getenv, ...) bound
# in place of the system's are wrong outside Ruby's threads (see ruby-api-implib.sh).
not_api=$(field rubysym | grep -Ev '^(rb_|ruby_|RUBY_|st_|onig|Onig|ONIG)' || true)
[ -z "$not_api" ] || failures+=("imports from the Ruby DLL that are not Ruby's API: $(oneline "${not_api}")")

echo "check-dll: $dll"
echo "  format:  ${format:-?} ${magic##*(}" | sed 's/)$//'
echo "  module:  ${actual_module:-none}"
echo "  exports: $(oneline "${exports:-none}")"
echo "  imports: $(oneline "${imports:-none}")"
if [ ${#failures[@]} -gt 0 ]; then
    printf '  FAILED: %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "  OK"
