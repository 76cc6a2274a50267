#!/usr/bin/env bash
# Creates, once, the headless 64-bit Wine prefix in which the Windows build's Ruby tests run:
# ${ORVEN_CACHE_DIR:-$HOME/.cache/orven}/wine-prefix. A later run with the prefix in place does nothing.
#
#   scripts/windows/wine-prefix.sh
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/common.sh"
. "$here/wine-env.sh"

# Bump when the settings below change, so an older prefix is made anew.
RECIPE=1
stamp="$WINEPREFIX/.orven-prefix-stamp"

orven_require_packages wine64 ruby-minitest
mkdir -p "$ORVEN_CACHE_DIR"
# One creation at a time; a run that waited finds the stamp and returns.
exec 9>"$ORVEN_CACHE_DIR/.wine-prefix.lock"
flock 9
if [ -f "$stamp" ] && grep -qx "recipe=$RECIPE" "$stamp"; then
    orven_log "Wine prefix: cached in $WINEPREFIX"
    exit 0
fi

t0=$(orven_now)
orven_log "Wine prefix: creating $WINEPREFIX"
orven_wineserver_stop
rm -rf "$WINEPREFIX"
# No display during creation: the null driver is chosen right after, before anything opens a window.
env -u DISPLAY -u WAYLAND_DISPLAY "$ORVEN_WINE" wineboot -i >/dev/null 2>&1 ||
    orven_die "wineboot failed in $WINEPREFIX"
drivers='HKCU\Software\Wine\Drivers'
"$ORVEN_WINE" reg add "$drivers" /v Graphics /t REG_SZ /d null /f >/dev/null
"$ORVEN_WINE" reg add "$drivers" /v Audio /t REG_SZ /d "" /f >/dev/null
# The server writes the registry to the prefix's files when it exits.
"$ORVEN_WINESERVER" -w
grep -q '"Graphics"="null"' "$WINEPREFIX/user.reg" || orven_die "the null graphics driver was not recorded"
printf 'recipe=%s\nseconds=%s\n' "$RECIPE" "$(( $(orven_now) - t0 ))" >"$stamp"
orven_log "Wine prefix: done in $(( $(orven_now) - t0 )) s ($(du -sh "$WINEPREFIX" | cut -f1))"
