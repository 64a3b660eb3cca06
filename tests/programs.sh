#!/usr/bin/env bash
# The two programs from the outside: options, bad files and the replay tool's answers.
# Usage: tests/programs.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
game=$build/latchkey
replay=$build/latchkey-replay
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'echo "$0:$LINENO: failed" >&2' ERR
cd "$scratch"
export XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

# refuses TEXT COMMAND...: it ends with status 1 and one line that holds TEXT.
refuses() {
  local status=0
  timeout 20 "${@:2}" 2>error || status=$?
  if [ $status -ne 1 ] || [ "$(wc -l <error)" -ne 1 ] || ! grep -qF -- "$1" error; then
    echo "${*:2}: expected one line with '$1', got status $status and: $(cat error)" >&2
    exit 1
  fi
}

# refuses_damaged VARIABLE FOLDER FILE: the game refuses the file cut short, garbled and missing,
# and a FIFO or a folder in its place.
refuses_damaged() {
  rm -rf copy && cp -rs "$(realpath "$2")" copy && rm "copy/$3"
  refuses "$3" env "$1=copy" "$game"
  head -c "$(($(wc -c <"$2/$3") / 2))" "$2/$3" >"copy/$3"
  refuses "$3" env "$1=copy" "$game"
  echo "something else altogether" >"copy/$3"
  refuses "$3" env "$1=copy" "$game"
  rm "copy/$3" && mkfifo "copy/$3"
  refuses "$3: is not a regular file" env "$1=copy" "$game"
  rm "copy/$3" && mkdir "copy/$3"
  refuses "$3: is not a regular file" env "$1=copy" "$game"
}

[[ $("$game" --version) == "Latchkey "[0-9]* ]]
[[ $("$game" --help) == usage:* ]]
refuses --fullscreen "$game" --fullscreen
refuses display env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$game"
for file in layout.json screen01.webp icon.png; do
  refuses_damaged LATCHKEY_ASSETS "$build/assets" "shell/$file"
done
refuses_damaged LATCHKEY_FONTS "${LATCHKEY_FONTS:-/usr/share/fonts/truetype}" \
  quicksand/Quicksand-Bold.ttf

# With a FIFO in place of the progress file, the game says so once and plays on.
mkdir -p latchkey && mkfifo latchkey/myStuff.txt
status=0
timeout 3 "$game" 2>error || status=$?
[ $status -eq 124 ]
[ "$(cat error)" = "latchkey: progress cannot be kept: $PWD/latchkey/myStuff.txt: is not a regular file" ]
rm latchkey/myStuff.txt

"$replay" >states <<'END'
wait 2999  # still the splash
expect not screen mm
wait 1
shot menu.png
state
END
[[ $(cat states) == '{"screen":5,"closeup":0,"targets":{"'*'"sounds":[],"pages":[]}' ]]
[[ $(head -c 4 menu.png) == ?PNG ]]

for line in 'jump' 'tap' 'tap 5' 'tap nothing' 'wait soon' 'wait -1' 'state now' 'level 21' \
  'expect screen 5' 'expect not screen 1' 'expect held nothing' 'expect luck' 'shot no/such.png'; do
  printf '# a comment\n%s\n' "$line" >bad.play
  refuses "bad.play:2: " "$replay" bad.play
done
refuses missing.play "$replay" missing.play
