#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, if any
# are missing, and any further packages named on the command line (the
# browser build names its own). Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libbox2d-dev libsdl2-dev libsdl2-ttf-dev libopenal-dev libcairo2-dev
  nlohmann-json3-dev libstb-dev fonts-comic-neue fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb xauth
  python3
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
