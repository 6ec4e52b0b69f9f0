#!/usr/bin/env bash
# Makes the .deb from a build of the game (the release build unless --preset names another,
# e.g. play; built first if needed, so nothing is built twice):
# build/<preset>/package/strandix_<version>_<arch>.deb, its path printed. With --check it then
# runs lintian on it, unpacks it into a temporary root and runs the installed game headless
# from there with the checkout out of reach (tests/packaging/installed_game.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/package.sh [--preset NAME] [--check]"
preset=release
check=0
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --preset) [ $# -ge 2 ] || { echo "package.sh: --preset needs a name ($usage)" >&2; exit 2; }
      preset=$2; shift ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) echo "package.sh: unknown argument $1 ($usage)" >&2; exit 2 ;;
  esac
  shift
done
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
rm -f "build/$preset"/package/strandix_*.deb
(cd "build/$preset" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
deb=$(ls "build/$preset"/package/strandix_*.deb)
echo "$deb"
[ "$check" -eq 1 ] || exit 0

echo "== lintian"
# Errors fail; warnings are shown. The tag below is about a source package, which this is not.
lintian --fail-on error --suppress-tags no-manual-page "$deb"
tests/packaging/installed_game.sh "$deb"
