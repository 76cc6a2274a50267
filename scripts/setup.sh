#!/usr/bin/env bash
# Installs what building and testing need, from Debian's packages. As root it installs what is missing;
# otherwise it says which command to run.
set -euo pipefail

# clang and its runtime libraries build the fuzz target; yard generates the API reference (redcarpet
# renders its Markdown, many times faster than the fallback).
packages=(g++ make cmake ruby ruby-dev ruby-minitest libgtest-dev clang libclang-rt-dev yard ruby-redcarpet)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
