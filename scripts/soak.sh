#!/usr/bin/env bash
# The soak run (bench/soak.rb): each subsystem's hot path driven for a long time, with the process's
# memory, its live objects by kind and Ruby's live objects before and after; it fails when anything grew.
# The long form takes minutes on the simulation; --short takes seconds per subsystem (the test command
# runs it on Linux and under Wine against both Windows builds). Builds the chosen build first, unless
# --built names the directory of extensions to use as they are.
#
# Usage: scripts/soak.sh [--short] [--built <ruby dir>] [default|wine31|wine27]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
export ORVEN_CACHE_DIR=${ORVEN_CACHE_DIR:-$HOME/.cache/orven}

form=()
built=""
target=default
while (($#)); do
  case $1 in
    --short) form=(--short) ;;
    --built) built=$2; shift ;;
    default | wine31 | wine27) target=$1 ;;
    *)
      echo "usage: $0 [--short] [--built <ruby dir>] [default|wine31|wine27]" >&2
      exit 2
      ;;
  esac
  shift
done

case $target in
  default)
    if [[ -z $built ]]; then
      cmake --preset default >/dev/null
      cmake --build --preset default
      built=build/ruby
    fi
    exec ruby -I "$built" bench/soak.rb "${form[@]}"
    ;;
  wine31 | wine27)
    version=${target:4:1}.${target:5:1}
    if [[ -z $built ]]; then
      cmake --preset "windows-ruby${target:4}" >/dev/null
      cmake --build --preset "windows-ruby${target:4}"
      built=build-win${target:4}/ruby
    fi
    # shellcheck source=windows/wine-env.sh
    . scripts/windows/wine-env.sh
    orven_wine_ruby "$version" -I "$(orven_winpath "$built")" "$(orven_winpath bench/soak.rb)" "${form[@]}"
    ;;
esac
