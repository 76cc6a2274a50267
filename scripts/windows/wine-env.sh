# Environment for running Windows programs in the project's headless Wine prefix. Source it:
#
#   . scripts/windows/wine-env.sh
#   orven_wine_ruby 3.1 -e 'p RUBY_PLATFORM'
#
# The prefix is made by scripts/windows/wine-prefix.sh. Wine runs with its null graphics driver (set in
# the prefix), so no X server is needed. Ruby starts with --disable-gems (RubyGems costs seconds under
# Wine), Debian's minitest on the load path and a stand-in for the one RubyGems call minitest makes.

ORVEN_CACHE_DIR="${ORVEN_CACHE_DIR:-$HOME/.cache/orven}"
ORVEN_WINE=/usr/lib/wine/wine64
ORVEN_WINESERVER=/usr/lib/wine/wineserver64
ORVEN_WINE_SUPPORT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export WINEPREFIX="$ORVEN_CACHE_DIR/wine-prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No offer to install Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Debian's minitest (package ruby-minitest); ORVEN_MINITEST_DIR overrides.
if [ -z "${ORVEN_MINITEST_DIR:-}" ]; then
    for ORVEN_MINITEST_DIR in /usr/share/rubygems-integration/all/gems/minitest-*/lib; do :; done
fi

# The Windows path of a Linux path (Wine maps / to drive Z:).
orven_winpath() { printf 'Z:%s' "$(realpath -m -- "$1")"; }

orven_wine() { "$ORVEN_WINE" "$@"; }

# Keeps the Wine server running between processes for 60 s after the last one exits, so a series of
# test processes does not pay its start each time. orven_wineserver_stop ends it.
orven_wineserver_start() { "$ORVEN_WINESERVER" -p60; }
orven_wineserver_stop() { "$ORVEN_WINESERVER" -k 2>/dev/null || true; }

# orven_wine_ruby <3.1|2.7> [ruby arguments...]: runs the cross-built Ruby of that version in the
# prefix and returns its exit status.
orven_wine_ruby() {
    local ver=$1
    shift
    local ruby="$ORVEN_CACHE_DIR/ruby-$ver-x64-mingw32/bin/ruby.exe"
    if [ ! -f "$ORVEN_CACHE_DIR/ruby-$ver-x64-mingw32/.orven-build-stamp" ]; then
        echo "orven_wine_ruby: no Windows Ruby $ver; run scripts/windows/build-ruby.sh $ver" >&2
        return 1
    fi
    if [ ! -f "$WINEPREFIX/.orven-prefix-stamp" ]; then
        echo "orven_wine_ruby: no Wine prefix; run scripts/windows/wine-prefix.sh" >&2
        return 1
    fi
    if [ ! -f "$ORVEN_MINITEST_DIR/minitest.rb" ]; then
        echo "orven_wine_ruby: Debian's minitest not found (apt-get install ruby-minitest)" >&2
        return 1
    fi
    "$ORVEN_WINE" "$ruby" --disable-gems -I "$(orven_winpath "$ORVEN_MINITEST_DIR")" \
        -r "$(orven_winpath "$ORVEN_WINE_SUPPORT_DIR/no-gems.rb")" "$@"
}

# orven_wine_ruby_tests <3.1|2.7> <test file>...: runs minitest files in one Ruby process (a process
# under Wine costs about a second to start), with one summary for them all; only files that can share a
# process (the same host version booted) belong together.
orven_wine_ruby_tests() {
    local ver=$1 f files=()
    shift
    for f in "$@"; do files+=("$(orven_winpath "$f")"); done
    orven_wine_ruby "$ver" -e 'files = ARGV.dup; ARGV.clear; files.each { |f| require f }' -- "${files[@]}"
}
