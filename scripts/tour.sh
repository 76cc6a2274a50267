#!/usr/bin/env bash
# Builds the library and runs the tour on the simulated host.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
exec ruby -I build/ruby examples/tour.rb
