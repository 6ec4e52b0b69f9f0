#!/usr/bin/env bash
# Builds the native libraries of the page for WebAssembly from Debian's source packages, at the
# versions the desktop build links, into a cache outside the checkout. Quick when the cache is
# complete; a library whose stamp is missing (or names another version) is rebuilt.
#
#   STRANDIX_WEB_CACHE  cache folder (default ~/.cache/strandix-web)
# Prints the install prefix on its last line.
set -euo pipefail

CACHE=${STRANDIX_WEB_CACHE:-${HOME:-/root}/.cache/strandix-web}
SRC=$CACHE/src
BUILD=$CACHE/build
PREFIX=$CACHE/prefix
JOBS=${STRANDIX_WEB_JOBS:-6}
mkdir -p "$SRC" "$BUILD" "$PREFIX/include" "$PREFIX/lib"

# Source package and version, the same as the desktop build's -dev packages.
declare -A VERSION=(
  [libsdl2]=2.26.5+dfsg-1
  [freetype]=2.12.1+dfsg-5+deb12u4
  [harfbuzz]=6.0.0+dfsg-3
  [libsdl2-ttf]=2.20.1+dfsg-2
  [libsdl2-image]=2.6.3+dfsg-1
  [libsdl2-mixer]=2.6.2+dfsg-2
  [giflib]=5.2.1-2.5+deb12u1
  [simdjson]=3.0.1-1
  [libunibreak]=1.1-2.1
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# The source lines apt needs for `apt-get source`, once.
ensure_source_lines() {
  local list=/etc/apt/sources.list.d/strandix-src.sources
  [ -f "$list" ] && return 0
  echo "== adding Debian's source lines ($list)" >&2
  as_root tee "$list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  as_root apt-get update -qq
}

# Unpacks the source package into $SRC/<name>; echoes the folder.
unpack() {
  local name=$1 version=${VERSION[$1]}
  local upstream=${version%-*}
  local dir=$SRC/$name-$upstream
  if [ ! -f "$dir/.unpacked-$version" ]; then
    ensure_source_lines
    rm -rf "$dir"
    (cd "$SRC" && apt-get source -qq "$name=$version" >/dev/null 2>&1) ||
      { echo "apt-get source $name=$version failed" >&2; exit 1; }
    [ -d "$dir" ] || { echo "no $dir after apt-get source" >&2; exit 1; }
    touch "$dir/.unpacked-$version"
  fi
  echo "$dir"
}

done_already() { [ -f "$PREFIX/.built-$1-${VERSION[$1]}" ]; }
mark_done() { rm -f "$PREFIX"/.built-"$1"-*; touch "$PREFIX/.built-$1-${VERSION[$1]}"; }

# A CMake project of a source package, built static with the Debian emscripten toolchain.
cmake_build() {
  local name=$1 sub=$2
  shift 2
  done_already "$name" && return 0
  local dir
  dir=$(unpack "$name")
  echo "== $name ${VERSION[$name]}" >&2
  rm -rf "$BUILD/$name"
  emcmake cmake -S "$dir/$sub" -B "$BUILD/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$BUILD/$name.configure.log" 2>&1 ||
    { tail -30 "$BUILD/$name.configure.log" >&2; exit 1; }
  cmake --build "$BUILD/$name" -j "$JOBS" >"$BUILD/$name.build.log" 2>&1 ||
    { tail -30 "$BUILD/$name.build.log" >&2; exit 1; }
  cmake --install "$BUILD/$name" >/dev/null
  mark_done "$name"
}

# giflib and simdjson have no CMake build for this; their few sources are compiled directly.
build_giflib() {
  done_already giflib && return 0
  local dir
  dir=$(unpack giflib)
  echo "== giflib ${VERSION[giflib]}" >&2
  rm -rf "$BUILD/giflib" && mkdir -p "$BUILD/giflib"
  local objects=()
  for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray; do
    emcc -O2 -c "$dir/$f.c" -o "$BUILD/giflib/$f.o"
    objects+=("$BUILD/giflib/$f.o")
  done
  emar rcs "$PREFIX/lib/libgif.a" "${objects[@]}"
  cp "$dir/gif_lib.h" "$PREFIX/include/"
  mark_done giflib
}

# libunibreak's line breaking: its C sources compiled directly, as giflib's.
build_libunibreak() {
  done_already libunibreak && return 0
  local dir
  dir=$(unpack libunibreak)
  echo "== libunibreak ${VERSION[libunibreak]}" >&2
  rm -rf "$BUILD/libunibreak" && mkdir -p "$BUILD/libunibreak"
  local objects=() f
  for f in linebreak linebreakdata linebreakdef; do  # the line breaking alone
    emcc -O2 -c "$dir/src/$f.c" -I"$dir/src" -o "$BUILD/libunibreak/$f.o"
    objects+=("$BUILD/libunibreak/$f.o")
  done
  emar rcs "$PREFIX/lib/libunibreak.a" "${objects[@]}"
  cp "$dir"/src/linebreak.h "$dir"/src/linebreakdef.h "$PREFIX/include/"
  mark_done libunibreak
}

build_simdjson() {
  done_already simdjson && return 0
  local dir
  dir=$(unpack simdjson)
  echo "== simdjson ${VERSION[simdjson]}" >&2
  rm -rf "$BUILD/simdjson" && mkdir -p "$BUILD/simdjson"
  em++ -std=c++20 -O2 -fexceptions -c "$dir/singleheader/simdjson.cpp" \
    -I"$dir/singleheader" -o "$BUILD/simdjson/simdjson.o"
  emar rcs "$PREFIX/lib/libsimdjson.a" "$BUILD/simdjson/simdjson.o"
  cp "$dir/singleheader/simdjson.h" "$PREFIX/include/"
  mark_done simdjson
}

# Header-only libraries come from the installed Debian packages; only their own folders are
# exposed, never the rest of the host's /usr/include.
link_headers() {
  local d
  mkdir -p "$PREFIX/hostheaders"
  for d in nlohmann fmt spdlog CLI; do
    [ -e "$PREFIX/hostheaders/$d" ] || ln -s "/usr/include/$d" "$PREFIX/hostheaders/$d"
  done
}

command -v emcmake >/dev/null || { echo "emscripten is not installed" >&2; exit 1; }

cmake_build libsdl2 . -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_build freetype . -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build harfbuzz . -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GOBJECT=OFF
cmake_build libsdl2-ttf . -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
cmake_build libsdl2-image . -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_GIF=ON
cmake_build libsdl2-mixer . -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= \
  -DSDL2MIXER_WAVE=ON
build_giflib
build_libunibreak
build_simdjson
link_headers
echo "$PREFIX"
