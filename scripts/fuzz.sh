#!/usr/bin/env bash
# Builds the fuzz targets (the "fuzz" preset: clang with libFuzzer and the sanitizers) and runs
# them: scripts/fuzz.sh [TARGET] [SECONDS]. With no target (or "all") every target runs, each
# for SECONDS (default 60). Each target first replays its seeds (fuzz/<target>/corpus) and what
# earlier runs found (build/fuzz/corpus/<target>), then fuzzes. Non-zero when a target fails;
# the input that failed is left in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-all}"
seconds="${2:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "fuzz.sh: SECONDS must be a whole number above 0, not \"$seconds\"" >&2
  exit 2
fi

targets=()
for dir in fuzz/*/corpus; do targets+=("$(basename "$(dirname "$dir")")"); done
if [ "$target" != "all" ]; then
  if [ ! -d "fuzz/$target/corpus" ]; then
    echo "fuzz.sh: no target \"$target\"; the targets are: ${targets[*]}" >&2
    exit 2
  fi
  targets=("$target")
fi

jobs="${FUZZ_BUILD_JOBS:-4}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >/dev/null

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p build/fuzz/artifacts
failed=()
printf '%-20s %12s %8s  %s\n' target runs seconds result
for t in "${targets[@]}"; do
  found="build/fuzz/corpus/$t"
  mkdir -p "$found"
  log="build/fuzz/$t.log"
  status=ok
  # A run over 2 GB or a single input over 10 s counts as a failure.
  if ! "build/fuzz/fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=2048 \
      -timeout=10 -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$t-" \
      "$found" "fuzz/$t/corpus" >"$log" 2>&1; then
    status="FAILED (see $log)"
    failed+=("$t")
  fi
  runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  took=$(grep -ao 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo "$seconds")
  printf '%-20s %12s %8s  %s\n' "$t" "${runs:-?}" "${took:-?}" "$status"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: failed: ${failed[*]}" >&2
  exit 1
fi
