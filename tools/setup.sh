#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for building and testing, then configures and
# builds. Sourced by ./run and ./test.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev
  libespeak-ng-dev espeak-ng-data libsndfile1-dev libpulse-dev
  libx11-dev libxrandr-dev libxtst-dev
  libcurl4-openssl-dev libssl-dev zlib1g-dev libxml2-dev
  libgtest-dev libgmock-dev
  xvfb xauth fonts-dejavu-core poppler-utils
  # The checks of the built programs: a sound server of their own, a window manager, X input,
  # screenshots.
  pulseaudio pulseaudio-utils openbox xdotool x11-utils imagemagick
  fonts-liberation fonts-wine qt6-translations-l10n
  at-spi2-core dbus-x11 python3-pyatspi
  # The sound benchmarks: a load beside them, and Debian's Morse player to compare with.
  stress-ng cw
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"
