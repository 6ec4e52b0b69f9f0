#!/usr/bin/env bash
# Makes the README's pictures of the game (start panel, boards by day and by night, the tour,
# the promotion and the more-games list served by the maker's server on the sample folder) from
# a fresh data folder each, into a scratch folder, then copies them to docs/screenshots/.
# The web page's pictures come from scripts/web-test.sh; the ad cards and the colour-cue rows
# are taken in the window by hand (see the README).
#   scripts/screenshots.sh [--build-dir DIR] [--keep]   (DIR: build/release by default;
#   --keep leaves the scratch folder and copies nothing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build=$2; shift ;;
    --keep) keep=1 ;;
    *) echo "screenshots.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
game=$PWD/$build/app/strandix
[ -x "$game" ] || { echo "screenshots.sh: no $game (build it first: scripts/play.sh --version)" >&2; exit 2; }
scratch=$(mktemp -d)
server_pid=""
cleanup() {
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  [ "$keep" -eq 1 ] || rm -rf "$scratch"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

# The local hour is made noon (day theme) or midnight (night theme) through TZ.
tz_for_hour() {
  local now=$((10#$(date -u +%H)))
  echo "UTC-$(((24 + $1 - now) % 24))"
}
shoot() {  # NAME HOUR FRAMES ARGS...: one run on a fresh data folder, its last frame as NAME.png
  local name=$1 hour=$2 frames=$3
  shift 3
  rm -rf "$scratch/data"
  (cd "$scratch" && TZ=$(tz_for_hour "$hour") "$game" --headless --consent allow --data-dir "$scratch/data" \
    --seed 1 --frames "$frames" --screenshot "$scratch/$name.png" "$@" 2>"$scratch/log") ||
    { cat "$scratch/log" >&2; echo "screenshots.sh: $name failed" >&2; exit 1; }
}
shoot_card() {  # NAME HOUR LEVEL: a level whose lesson card opens first, the card closed
  local name=$1 hour=$2 level=$3
  rm -rf "$scratch/data"
  (cd "$scratch" && TZ=$(tz_for_hour "$hour") "$game" --headless --consent allow --data-dir "$scratch/data" \
    --seed 1 --play "$level" --ui-script "$OLDPWD/docs/screenshots/scripts/lesson-card-closed.ui" \
    2>/dev/null && mv board.png "$name.png")
}

shoot start 12 300  # long enough for the daily puzzles, made on a worker meanwhile
shoot fill-board 12 60 --play fill:medium:40
shoot fill-board-night 0 60 --play fill:medium:40
shoot_card line-board 12 line:master:150
shoot_card line-board-night 0 line:master:150
rm -rf "$scratch/data"
(cd "$scratch" && TZ=$(tz_for_hour 12) "$game" --headless --consent allow --seed 1 --data-dir "$scratch/data" \
  --ui-script "$OLDPWD/docs/ui-tour.txt" 2>/dev/null)

# The board maker (fill and line), and a hint asked from a half-drawn path, by day and night.
for hour in 0 12; do  # night first: its pictures are renamed before the day's are made
  for ui in maker-fill maker-line; do
    rm -rf "$scratch/data"
    (cd "$scratch" && TZ=$(tz_for_hour "$hour") "$game" --headless --consent allow --seed 1 \
      --data-dir "$scratch/data" --ui-script "$OLDPWD/docs/screenshots/scripts/$ui.ui" 2>/dev/null)
  done
  if [ "$hour" -eq 0 ]; then
    for name in maker-fill maker-line hint-half-drawn; do mv "$scratch/$name.png" "$scratch/$name-night.png"; done
  fi
done

# The maker's server on the first free port from 18700; it exits at once where one is taken.
server=$PWD/$build/tools/maker-server/strandix-maker-server
for port in $(seq 18700 18799); do
  "$server" --root tools/maker-server/sample --port "$port" >/dev/null 2>&1 &
  server_pid=$!
  sleep 0.3
  kill -0 "$server_pid" 2>/dev/null && break
  server_pid=""
done
[ -n "$server_pid" ] || { echo "screenshots.sh: no free port for the maker's server" >&2; exit 1; }
rm -rf "$scratch/data"
(cd "$scratch" && TZ=$(tz_for_hour 12) STRANDIX_CONFIG_SERVER="http://127.0.0.1:$port/" "$game" \
  --headless --consent allow --seed 1 --data-dir "$scratch/data" \
  --ui-script "$OLDPWD/docs/screenshots/scripts/more-games.ui" 2>/dev/null)

if [ "$keep" -eq 1 ]; then
  echo "screenshots in $scratch"
  exit 0
fi
for png in "$scratch"/*.png; do cp "$png" docs/screenshots/; done
echo "copied $(ls "$scratch"/*.png | wc -l) screenshots to docs/screenshots/"
