#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent: does nothing when
# every package is present already. Runs as root, or through sudo.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libboost1.81-dev libpugixml-dev libzip-dev
  googletest libgmock-dev libgtest-dev libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
