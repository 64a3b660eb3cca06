#!/usr/bin/env bash
# The committed sounds keep the levels that the game is mixed for, and the check notices a sound
# that leaves its band: an effect turned down, one that peaks too high, music that fades at its end.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export PYTHONPATH=$PWD/art

# check FOLDER: the meter's verdict on the sounds in FOLDER, its figures shown when they fail.
check() {
  python3 -m sound.meter --check "$1" >"$scratch/figures" 2>&1 || { cat "$scratch/figures" >&2; return 1; }
}

check assets/sounds

# spoilt NAME FILTER: a folder with the music and one effect, one of the two passed through FILTER.
spoilt() {
  rm -rf "$scratch/case" && mkdir "$scratch/case"
  cp assets/sounds/sndmusic.ogg assets/sounds/sndtick.ogg "$scratch/case"
  ffmpeg -v error -y -i "assets/sounds/$1.ogg" -af "$2" -c:a libvorbis "$scratch/case/$1.ogg"
  echo "$scratch/case"
}
check "$(spoilt sndtick volume=0dB)"
for spoiling in "sndtick volume=-6dB" "sndtick volume=3dB" "sndmusic afade=t=out:st=104:d=4"; do
  # shellcheck disable=SC2086 # the name and the filter are two words
  if check "$(spoilt $spoiling)" 2>/dev/null; then
    echo "$0: the check let through $spoiling" >&2
    exit 1
  fi
done
