#!/usr/bin/env bash
# Builds and runs every test: the release build, the sanitizer build, then the web page in a
# headless browser. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
# Paths relative to the checkout, so another clone of the same sources reuses the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1

for preset in release asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

scripts/web-test.sh
