#!/usr/bin/env bash
# Installs the Debian packages the project needs; quick when all are present.
#   scripts/install-deps.sh play   build and run the game and its tools (scripts/play.sh)
#   scripts/install-deps.sh test   that and everything the test command runs (the default)
# One package or a few related ones a line, with a comment where the reason is not plain.
set -euo pipefail

PLAY=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
  libcurl4-openssl-dev libgif-dev libfontconfig-dev fonts-wqy-microhei
  libsimdjson-dev
  libcpp-httplib-dev  # the maker's server, built with the game
  ccache
  libunibreak-dev  # line breaking of texts
)

TEST=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  gringo  # clingo, the benchmarks' second opinion on uniqueness
  clang-14 libclang-rt-14-dev libfuzzer-14-dev
  emscripten node-acorn dpkg-dev fonttools chromium python3-websocket
  lintian desktop-file-utils appstream  # the .deb and its desktop files
  nginx-light wrk  # the maker server beside nginx, in a test and a benchmark
)

case "${1:-test}" in
  play) PACKAGES=("${PLAY[@]}") ;;
  test) PACKAGES=("${PLAY[@]}" "${TEST[@]}") ;;
  *) echo "install-deps.sh: unknown set \"$1\" (usage: scripts/install-deps.sh [play|test])" >&2; exit 2 ;;
esac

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
