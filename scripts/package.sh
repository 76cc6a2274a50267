#!/usr/bin/env bash
# Builds the package that SketchUp installs: the library built against each Windows Ruby the project
# builds (2.7 and 3.1), each binary stripped of its debugging information and checked (a 64-bit DLL
# exporting only the initialisers, importing only allowed system DLLs and the Ruby DLL it was built for),
# laid out in the host's extension form (orven.rb and orven/ with the loader and one folder per Ruby) and
# packed as dist/orven-<version>.rbz, with the same archive beside it as dist/orven-<version>.zip. The
# version comes from the file VERSION.
#
# Usage: scripts/package.sh
# The Windows Rubies are built once into ${ORVEN_CACHE_DIR:-~/.cache/orven} (scripts/windows/build-ruby.sh,
# about 25 minutes on a fresh machine); the builds are those of scripts/test.sh (build-win31, build-win27).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
export ORVEN_CACHE_DIR=${ORVEN_CACHE_DIR:-$HOME/.cache/orven}
# shellcheck source=windows/common.sh
. scripts/windows/common.sh

bash scripts/setup.sh
orven_require_packages zip unzip
bash scripts/windows/build-ruby.sh all

version=$(cat VERSION)
binaries=()
declare -A ruby_dll
for ruby in 2.7 3.1; do
  prefix=$ORVEN_CACHE_DIR/ruby-$ruby-x64-mingw32
  [[ -f $prefix/.orven-build-stamp ]] || orven_die "no Windows Ruby $ruby in $prefix: the package needs both"
  dlls=("$prefix"/bin/x64-*-ruby*.dll)
  tag=${ruby//./}
  ruby_dll[ruby$tag]=${dlls[0]##*/}
  orven_log "the library against Ruby $ruby"
  cmake --preset "windows-ruby$tag" >/dev/null
  cmake --build --preset "windows-ruby$tag"
  binaries+=("ruby$tag=build-win$tag/ruby/orvenlib27_win64.so")
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
ruby package/layout.rb "$stage" "${binaries[@]}"
# What ships: without the debugging information (a tenth of the size), checked as it is packed.
mapfile -t exports < <(awk '$1 ~ /^Init_/ { print $1 }' src/orven.def)
for folder in "${!ruby_dll[@]}"; do
  binary=$stage/orven/$folder/orvenlib27_win64.so
  x86_64-w64-mingw32-strip --strip-debug "$binary"
  bash scripts/windows/check-dll.sh --module brask_lib.so --ruby-dll "${ruby_dll[$folder]}" "$binary" "${exports[@]}"
done
mkdir -p dist
rm -f "dist/orven-$version.rbz" "dist/orven-$version.zip"
(cd "$stage" && zip -q -X -r "$root/dist/orven-$version.rbz" orven.rb orven)
cp "dist/orven-$version.rbz" "dist/orven-$version.zip"

# The archive holds exactly what was laid out.
diff <(cd "$stage" && find orven.rb orven -type f | sort) \
     <(unzip -Z1 "dist/orven-$version.rbz" | grep -v '/$' | sort) ||
  orven_die "dist/orven-$version.rbz does not hold what was laid out"
orven_log "dist/orven-$version.rbz and dist/orven-$version.zip:"
unzip -l "dist/orven-$version.rbz"
