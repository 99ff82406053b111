#!/bin/sh
# A whole game (the tour: new game, save to slot 2, load it) started with a
# --data-dir whose name is not UTF-8, and one through a symlink and "..":
# the save lands in the folder the kernel names, and nowhere else.
# Usage: SavesFolderPaths.sh TOUR
set -u
tour=$1
root=$(mktemp -d) || exit 2
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; find "$root" | sed "s|^$root|  |"; exit 1; }

# A folder name with the byte 0xFF: the saves stay under those very bytes.
odd="$root/nu$(printf '\377')"
QT_QPA_PLATFORM=offscreen "$tour" --data-dir "$odd" || fail "the tour failed in a non-UTF-8 folder"
[ -f "$odd/datax/2.sav" ] || fail "no save in the non-UTF-8 folder"
[ "$(ls "$root" | wc -l)" -eq 1 ] || fail "a second folder was made beside the non-UTF-8 one"

# lnk -> real/sub, so lnk/../x is real/x for the kernel (not ./x as text would have it).
mkdir -p "$root/real/sub"
ln -s real/sub "$root/lnk"
QT_QPA_PLATFORM=offscreen "$tour" --data-dir "$root/lnk/../x" || fail "the tour failed through the symlink"
[ -f "$root/real/x/datax/2.sav" ] || fail "no save in real/x"
[ ! -e "$root/x" ] || fail "the save went to x beside the symlink"
echo "saves landed where the kernel put the folders"
