#!/usr/bin/env bash
# Installs what the game needs (scripts/install-deps.sh play: no test tools), builds the game and
# its tools (the play preset, in build/play) and starts the game; extra arguments go to it.
set -euo pipefail
cd "$(dirname "$0")/.."
# A window needs a display; without one the game would otherwise have nothing to show on.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ] &&
  [[ " $* " != *" --headless "* ]]; then
  echo "play.sh: no display (DISPLAY and WAYLAND_DISPLAY are not set); use --headless," \
    "e.g. scripts/play.sh --headless --frames 60 --screenshot shot.png" >&2
  exit 2
fi
scripts/install-deps.sh play
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
cmake --preset play >/dev/null
cmake --build --preset play
exec build/play/app/strandix "$@"
