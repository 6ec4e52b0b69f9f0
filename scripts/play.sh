#!/usr/bin/env bash
# Builds the game (release) and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target strandix
exec build/release/app/strandix "$@"
