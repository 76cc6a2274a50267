#!/usr/bin/env bash
# Unpacks the package into a folder of its own, as the host's Extension Manager does into its Plugins
# folder, and runs the package's test under Wine with one Windows Ruby.
#
# Usage: scripts/windows/run-package-test.sh <3.1|2.7> <build ruby dir> <package .rbz>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$1
ruby_dir=$2
package=$3

[ -f "$package" ] || { echo "run-package-test: no package $package; run scripts/package.sh" >&2; exit 1; }
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$package" -d "$unpacked"

# shellcheck source=wine-env.sh
. "$root/scripts/windows/wine-env.sh"
ORVEN_PACKAGE_DIR=$(orven_winpath "$unpacked") \
  bash "$root/scripts/windows/run-ruby-tests.sh" "$version" "$ruby_dir" "$root/test/package/package_test.rb"
