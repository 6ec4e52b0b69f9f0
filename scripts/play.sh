#!/usr/bin/env bash
# Builds the game (release) and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
# A window needs a display; without one the game would otherwise have nothing to show on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ] &&
  [[ " $* " != *" --headless "* ]]; then
  echo "play.sh: no display (DISPLAY and WAYLAND_DISPLAY are not set); use --headless," \
    "e.g. scripts/play.sh --headless --frames 60 --screenshot shot.png" >&2
  exit 2
fi
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target strandix
exec build/release/app/strandix "$@"
