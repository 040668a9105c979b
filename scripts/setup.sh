#!/usr/bin/env bash
# Installs what the build needs (Debian packages), then configures and builds.
# Usage: scripts/setup.sh [build-dir] [extra cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
shift || true

PKGS=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins
      libespeak-ng-dev espeak-ng-data libxcb1-dev libgtest-dev libgl1-mesa-dev
      fonts-noto-color-emoji fonts-liberation fonts-dejavu-core fonts-crosextra-carlito
      xvfb xauth x11-apps poppler-utils
      cups # a print server of the tests' own, to print on a queue that goes away
      openbox xdotool # a window manager and a real mouse for the frame and previews on the desktop
      wcanadian) # the dictionary the tests check the English level's texts against
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B "$BUILD" -G Ninja "$@"
cmake --build "$BUILD"
