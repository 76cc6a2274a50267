# Shared by the Windows tooling scripts (sourced, never run).
#
# ORVEN_CACHE_DIR: where the cross-built Rubies and the Wine prefix live, outside the clone so that
# later runs (and CI on the same machine) reuse them.

ORVEN_CACHE_DIR="${ORVEN_CACHE_DIR:-$HOME/.cache/orven}"
# shellcheck disable=SC2034 # used by the scripts that source this file
ORVEN_TRIPLET=x86_64-w64-mingw32

orven_log() { printf '[%s] %s\n' "${0##*/}" "$*"; }
orven_die() { printf '[%s] error: %s\n' "${0##*/}" "$*" >&2; exit 1; }

# Installs the named Debian packages that are missing. As root this runs apt-get (refreshing the package
# lists first, since a fresh machine may have none); otherwise it prints the command and fails.
orven_require_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep 'ok installed' >/dev/null || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        orven_die "missing packages; run as root: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    fi
    orven_log "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Seconds since the epoch, for the timings the scripts print.
orven_now() { date +%s; }
