#!/usr/bin/env bash
# Unpacks the Debian package and starts the game in it as the desktop's menu would.
# Usage: tests/package.sh PACKAGE
set -euo pipefail
package=$(realpath "$1")
assets=$(realpath "$(dirname "$0")/../assets")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'echo "$0:$LINENO: failed" >&2' ERR
cd "$scratch"
unset LATCHKEY_ASSETS LATCHKEY_FONTS
export XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

depends=$(dpkg-deb --field "$package" Depends)
for needed in libsdl2-mixer fonts-quicksand fonts-dejavu-core; do [[ $depends == *$needed* ]]; done

dpkg-deb --extract "$package" .
diff --recursive --brief --exclude=thumb.webp "$assets" usr/share/latchkey

entry=usr/share/applications/latchkey.desktop
desktop-file-validate $entry
[ -f "usr/share/icons/hicolor/256x256/apps/$(sed -n 's/^Icon=//p' $entry).png" ]

# Asked to quit, the game ends with status 0 only once it has drawn a frame.
game=usr/bin/$(sed -n 's/^Exec=//p' $entry)
timeout --preserve-status 4 "$game"
# And that was from the package's own assets.
rm -r usr/share/latchkey
[[ $(timeout 20 "$game" 2>&1 || true) == */usr/share/latchkey/* ]]
echo "The package test passed."
