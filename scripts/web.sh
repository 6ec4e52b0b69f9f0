#!/usr/bin/env bash
# Builds the game as a web page (WebAssembly) into build/web/page and serves it on a loopback
# port. Installs what is missing first; the native libraries come from scripts/web-deps.sh.
#
#   scripts/web.sh               build, then serve on http://127.0.0.1:$STRANDIX_WEB_PORT/
#   scripts/web.sh --build-only  build only
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
case "${1:-}" in
  --build-only) build_only=1 ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--build-only]" >&2; exit 2 ;;
esac

scripts/install-deps.sh
PREFIX=$(scripts/web-deps.sh | tail -1)
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# emscripten's JavaScript tools load Debian's node modules (acorn), whichever node runs them.
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}

# The font of both languages, cut down to the characters the game's texts use.
font_source=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
font=build/web/fonts/text.ttf
mkdir -p build/web/fonts
python3 - "$font.chars" <<'EOF'
import pathlib, sys
chars = {chr(c) for c in range(0x20, 0x7F)}
chars |= set("…·—–‘’“”•×←→↑↓©®™°")
for root in ("game", "servicelib", "app", "platform"):
    for path in pathlib.Path(root).rglob("*"):
        if path.suffix in (".cpp", ".h", ".json"):
            chars |= {c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) > 0x7F}
chars |= {c for c in "".join(
    p.read_text(encoding="utf-8", errors="ignore") for p in pathlib.Path("assets").glob("*.json"))
    if ord(c) > 0x7F}
pathlib.Path(sys.argv[1]).write_text("".join(sorted(chars)), encoding="utf-8")
EOF
if [ ! -f "$font" ] || ! cmp -s "$font.chars" "$font.used"; then
  pyftsubset "$font_source" --font-number=0 --text-file="$font.chars" --output-file="$font" \
    --layout-features='*' --no-hinting
  cp "$font.chars" "$font.used"
fi

# The shipped data folder of the page: the same files, with the music and sounds in Vorbis
# (a tenth of the size of the WAV files); a sound is encoded again only when its WAV changed.
assets=build/web/assets
mkdir -p "$assets"
(cd assets && find . -type f ! -name '*.wav' ! -name '*.md') | while read -r f; do
  mkdir -p "$assets/$(dirname "$f")"
  cmp -s "assets/$f" "$assets/$f" || cp "assets/$f" "$assets/$f"
done
for wav in assets/Sounds/*.wav; do
  ogg=$assets/Sounds/$(basename "${wav%.wav}").ogg
  # Music a little lower than the short sounds, which must stay crisp.
  quality=3; [[ $wav == */bgmusic.wav ]] && quality=1
  [ "$ogg" -nt "$wav" ] || oggenc -Q -q "$quality" -o "$ogg" "$wav"
done

targets=(strandix)
[ "${STRANDIX_WEB_TEST_PAGE:-0}" = 1 ] && targets+=(strandix_test_page)
cmake --preset web -DSTRANDIX_WEB_PREFIX="$PREFIX" -DSTRANDIX_WEB_FONT="$PWD/$font" \
  -DSTRANDIX_WEB_ASSETS="$PWD/$assets" >/dev/null
cmake --build --preset web -j "${STRANDIX_WEB_JOBS:-6}" --target "${targets[@]}"
# Each page folder: the service worker listing its files by content hash, and the larger
# files precompressed beside themselves (.gz) for a server that sends them as they are.
for page in build/web/page build/web/test-page; do
  [ -f "$page/index.wasm" ] || continue
  python3 scripts/web-finish.py "$page" app/web/service_worker.js
done
page=build/web/page
echo "the page: $page ($(du -sh --exclude='*.gz' "$page" | cut -f1), $(du -ch "$page"/*.gz | tail -1 | cut -f1) compressed)"
[ "$build_only" -eq 1 ] && exit 0

# The maker's server (the desktop build's) serves the page on the loopback address.
port=${STRANDIX_WEB_PORT:-8615}
cmake --preset release >/dev/null
cmake --build --preset release -j "${STRANDIX_WEB_JOBS:-6}" --target strandix-maker-server
echo "serving http://127.0.0.1:$port/ (Ctrl-C stops)"
exec build/release/tools/maker-server/strandix-maker-server --root "$page" --port "$port"
