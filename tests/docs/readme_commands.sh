#!/usr/bin/env bash
# The README's runnable commands (its ```sh runnable blocks), each block run as it stands from a
# copy of the checkout's files beside a finished build (build/play there is the build under
# test), with a home of its own and no display. A block fails the test if it fails, or if it
# changes a file of the checkout.
# Usage: tests/docs/readme_commands.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$(realpath "$1")
build=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" /tmp/strandix-tour /tmp/strandix-second /tmp/strandix-shot /tmp/strandix-sounds' EXIT
copy="$scratch/checkout"
mkdir -p "$copy/build" "$scratch/home"
# The tracked files as they are in the working tree: what a clone holds.
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$src" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) | tar -xf - -C "$copy"
else
  (cd "$src" && tar --exclude=./build -cf - .) | tar -xf - -C "$copy"
fi
ln -s "$build" "$copy/build/play"
ln -s "$build" "$copy/build/release"
(cd "$copy" && find . -path ./build -prune -o -type f -print0 | sort -z | xargs -0 sha256sum | sort) >"$scratch/before"

awk -v out="$scratch/block" '
  /^```sh runnable$/ { n++; on = 1; next }
  /^```$/ { on = 0; next }
  on { print > (out n ".sh") }
' "$copy/README.md"
blocks=("$scratch"/block*.sh)
[ -e "${blocks[0]}" ] || { echo "readme_commands: no runnable block in the README" >&2; exit 1; }
for block in "${blocks[@]}"; do
  if ! (cd "$copy" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$scratch/home" \
    XDG_DATA_HOME="$scratch/home/.local/share" XDG_CACHE_HOME="$scratch/home/.cache" \
    SDL_AUDIODRIVER=dummy bash -euo pipefail "$block") >"$scratch/out" 2>&1; then
    echo "readme_commands: this block failed:" >&2
    cat "$block" "$scratch/out" >&2
    exit 1
  fi
done
(cd "$copy" && find . -path ./build -prune -o -type f -print0 | sort -z | xargs -0 sha256sum | sort) >"$scratch/after"
# New files are fine (screenshots a command was asked to write); changed or removed ones not.
changed=$(comm -23 "$scratch/before" "$scratch/after" || true)
if [ -n "$changed" ]; then
  echo "readme_commands: the README's commands changed files of the checkout:" >&2
  echo "$changed" >&2
  exit 1
fi
echo "readme_commands: ${#blocks[@]} blocks ran"
