#!/usr/bin/env bash
# Builds and runs every test: the release build, then the sanitizer build, then the fuzz targets
# (a few seconds each, after replaying their seeds), then the web page in a headless browser;
# then builds once with clang (warnings as errors; its tests are not run again). Non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

# Compile jobs are bounded by the memory free now as well as by the cores: an optimised
# sanitizer compile takes about 1 GB, and a busy machine kills compilers that run out.
cores=$(nproc)
avail_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
by_memory=$((avail_kb / (1024 * 1024)))
[ "$by_memory" -ge 1 ] || by_memory=1
sanitizer_jobs=$((by_memory < cores ? by_memory : cores))
release_jobs=$((2 * by_memory < cores ? 2 * by_memory : cores))
echo "== $cores cores, $((avail_kb / 1024)) MB free: $release_jobs release, $sanitizer_jobs sanitizer compile jobs"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
# Paths relative to the checkout, so another clone of the same sources reuses the compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1

passed=0
for preset in release asan; do
  jobs=$([ "$preset" = release ] && echo "$release_jobs" || echo "$sanitizer_jobs")
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$cores" | tee "build/$preset/ctest-summary.log"
  count=$(grep -ao 'tests failed out of [0-9]*' "build/$preset/ctest-summary.log" | grep -o '[0-9]*$' || echo 0)
  passed=$((passed + count))
done

# The .deb from the release build above (nothing rebuilt), lintian on it, and the installed
# game run from a temporary root.
echo "== package"
scripts/package.sh --check

echo "== fuzz targets"
FUZZ_BUILD_JOBS="$sanitizer_jobs" scripts/fuzz.sh all "${STRANDIX_FUZZ_SECONDS:-4}"

STRANDIX_WEB_JOBS="$release_jobs" scripts/web-test.sh

echo "== clang build"
cmake --preset clang >/dev/null
cmake --build --preset clang -j "$release_jobs"

# Reached only when every step above passed (the script stops at the first failure).
echo "summary: $passed passed, 0 failed"
