#!/usr/bin/env bash
# Generates the browsable API reference from the stubs in docs/api (see docs/api/README.md) into
# build/docs/ (or the directory given), with the conventions page as its front page.
#
# Usage: scripts/docs.sh [output directory]
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v yard >/dev/null; then
  echo "yard is missing: bash scripts/setup.sh installs it" >&2
  exit 1
fi
out=${1:-build/docs}
yard doc --fail-on-warning --output-dir "$out"
echo "API reference: $out/index.html"
