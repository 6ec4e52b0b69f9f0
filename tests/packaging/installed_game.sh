#!/usr/bin/env bash
# The .deb as a player gets it: unpacked into a temporary root (as dpkg --root lays it out),
# its game run headless from there with the checkout out of reach, its desktop files valid.
# Usage: tests/packaging/installed_game.sh build/release/package/strandix_<v>_<arch>.deb
set -euo pipefail
deb=$(realpath "$1")
checkout=$(realpath "$(dirname "$0")/../..")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "installed_game: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$root"
for f in usr/bin/strandix usr/share/strandix/fill-easy.json usr/share/man/man6/strandix.6.gz \
  usr/share/applications/org.strandix.Strandix.desktop \
  usr/share/metainfo/org.strandix.Strandix.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.strandix.Strandix.svg \
  usr/share/icons/hicolor/48x48/apps/org.strandix.Strandix.png \
  usr/share/doc/strandix/changelog.gz usr/share/doc/strandix/copyright; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
desktop-file-validate "$root/usr/share/applications/org.strandix.Strandix.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.strandix.Strandix.metainfo.xml" >/dev/null
for tool in "$root"/usr/bin/strandix*; do
  "$tool" --help >/dev/null || fail "$(basename "$tool") --help failed"
done

# Nothing in the installed program points back into the checkout.
if grep -q --binary-files=text "$checkout" "$root/usr/bin/strandix"; then
  fail "the installed game holds the checkout's path $checkout"
fi
# Run from the root's copy with a clean environment and the checkout hidden where the system
# lets a user namespace mount over it; elsewhere the check above stands for it.
run=(env -i HOME="$root/home" PATH=/usr/bin:/bin SDL_AUDIODRIVER=dummy
  "$root/usr/bin/strandix" --headless --frames 60 --screenshot "$root/x.png")
mkdir -p "$root/home"
if unshare -rm true 2>/dev/null; then
  unshare -rm sh -c 'mount -t tmpfs none "$1" && shift && exec "$@"' sh "$checkout" "${run[@]}" \
    >"$root/log" 2>&1 || { cat "$root/log" >&2; fail "the installed game failed"; }
  hidden=" (checkout hidden)"
else
  (cd / && "${run[@]}") >"$root/log" 2>&1 || { cat "$root/log" >&2; fail "the installed game failed"; }
  hidden=""
fi
[ -s "$root/x.png" ] || fail "the installed game wrote no screenshot"
[ -s "$root/home/.local/share/strandix/FillFileName.json" ] || fail "no progress file in the player's data folder"
echo "installed_game: the installed game ran headless from $root$hidden"
