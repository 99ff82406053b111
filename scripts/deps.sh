#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run.
# A second run finds everything present and installs nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  clang libclang-rt-dev
  fonts-arphic-uming fonts-arphic-ukai
  time
  appstream desktop-file-utils lintian
  man-db   # man and lexgrog read the manual pages in scripts/check-package
  locales  # localedef builds the command-line tests' zh_CN.GB18030 from its sources
  xvfb x11-utils openbox
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
