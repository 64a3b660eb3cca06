#!/usr/bin/env bash
# Installs the Debian packages into a scratch root and starts the game in them as the desktop's
# menu would, on an X display. The data package is taken from beside the game's.
# Usage: xvfb-run tests/package.sh GAME_PACKAGE
set -euo pipefail
package=$(realpath "$1")
version=$(dpkg-deb --field "$package" Version)
data_package=$(dirname "$package")/latchkey-data_${version}_all.deb
assets=$(realpath "$(dirname "$0")/../assets")
icons=$(realpath "$(dirname "$0")/../packaging/icons")
scratch=$(mktemp -d)
trap 'kill "${game-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
trap 'echo "$0:$LINENO: failed" >&2' ERR
cd "$scratch"
unset LATCHKEY_ASSETS LATCHKEY_FONTS
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy

# What Debian's own checks ask of a package, and what the game needs that no library tells.
lintian --pedantic --fail-on error,warning "$package" "$data_package"
[ "$(dpkg-deb --field "$data_package" Architecture)" = all ]
depends=$(dpkg-deb --field "$package" Depends)
for needed in latchkey-data libsdl2-mixer fonts-quicksand fonts-dejavu-core; do
  [[ $depends == *$needed* ]]
done
apt-get install --simulate --quiet=2 "$data_package" "$package" >/dev/null

# dpkg refuses two packages that hold the same file. What they depend on is the system's, outside
# the scratch root.
mkdir -p root/var/lib/dpkg/info root/var/lib/dpkg/updates
touch root/var/lib/dpkg/status
dpkg --root=root --log=/dev/null --force-depends --force-not-root --install \
  "$data_package" "$package" >dpkg.log 2>&1 || { cat dpkg.log >&2 && false; }
cd root
diff --recursive --brief --exclude=thumb.webp "$assets" usr/share/games/latchkey

entry=usr/share/applications/latchkey.desktop
desktop-file-validate $entry
icon=$(sed -n 's/^Icon=//p' $entry)
[ -f "$icons/16.png" ] # the desktop's sizes run from 16 to 512
[ -f "$icons/512.png" ]
for baked in "$icons"/*.png; do
  pixels=$(basename "$baked" .png)
  installed=usr/share/icons/hicolor/${pixels}x${pixels}/apps/$icon.png
  [[ $(file "$installed") == *": PNG image data, $pixels x $pixels,"* ]]
done

# The software centres' entry, and the desktop entry that it launches. There is no network to
# check its addresses.
metainfo=(usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ]
appstreamcli validate-tree --pedantic --no-net . >/dev/null

# The menu finds the program in /usr/games, and knows its window by the entry's class.
program=usr/games/$(sed -n 's/^Exec=//p' $entry)
class=$(sed -n 's/^StartupWMClass=//p' $entry)

# The package, the program and the software centre's newest release agree on the version.
[[ $("$program" --version) == "Latchkey $version" ]]
grep -qF "<release version=\"$version\"" "${metainfo[@]}"

"$program" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --class "^$class\$")
[[ $(xprop -id "$window" WM_CLASS) == *", \"$class\"" ]] # the search ignores case
# Asked to quit, the game ends with status 0 only once it has drawn a frame.
kill -TERM $game
wait $game
unset game

# And that was from the package's own data.
rm -r usr/share/games/latchkey
[[ $(timeout 20 "$program" 2>&1 || true) == */usr/share/games/latchkey/* ]]
echo "The package test passed."
