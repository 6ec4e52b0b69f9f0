#!/usr/bin/env bash
# Makes the .deb from the release build (built first if needed; nothing is built twice):
# build/release/package/strandix_<version>_<arch>.deb. With --check it then runs lintian on it,
# installs it into a temporary root and runs the installed game headless from there, with the
# checkout out of reach (tests/packaging/installed_game.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "package.sh: unknown argument $1 (usage: scripts/package.sh [--check])" >&2; exit 2 ;;
esac
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
cmake --preset release >/dev/null
cmake --build --preset release
rm -f build/release/package/strandix_*.deb
(cd build/release && cpack -G DEB --config CPackConfig.cmake >/dev/null)
deb=$(ls build/release/package/strandix_*.deb)
echo "$deb"
[ "$check" -eq 1 ] || exit 0

echo "== lintian"
# Errors fail; warnings are shown. The tag below is about a source package, which this is not.
lintian --fail-on error --suppress-tags no-manual-page "$deb"
tests/packaging/installed_game.sh "$deb"
