#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with; quick when all are present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-14
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
  libcurl4-openssl-dev libgif-dev libfontconfig-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  gringo
  libsimdjson-dev
  ccache
  clang-14 libclang-rt-14-dev libfuzzer-14-dev
  libcpp-httplib-dev
  libunibreak-dev
  emscripten node-acorn dpkg-dev fonttools chromium python3-websocket
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
