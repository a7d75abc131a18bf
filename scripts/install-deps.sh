#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Norva needs to build, run, be tested and packaged; skips what is
# present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins libqt6svg6
  libgl1-mesa-dev libx11-dev libxrandr-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-urw-base35 fonts-liberation
  poppler-utils xvfb xauth stress-ng
  appstream desktop-file-utils dpkg-dev file
  hunspell hunspell-fr
  debhelper lintian autopkgtest debootstrap xdotool
  qt6-translations-l10n
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
