#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Orvalis needs, only those missing.
# Runs apt-get as root, or through sudo for another user.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n fonts-ipafont-gothic
  zlib1g-dev  # the compressed weights of Vela's evaluation
  qt6-tools-dev qt6-l10n-tools
  dpkg-dev file lintian appstream desktop-file-utils shared-mime-info
  grhino  # gtp-rhino, the external engine the bridge routine's tests play against
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
