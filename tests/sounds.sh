#!/usr/bin/env bash
# The committed sounds keep the levels that the game is mixed for, and the check notices a sound
# that leaves its band: an effect turned down, one that peaks too high, music that fades at its end.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export PYTHONPATH=$PWD/art

if ! python3 -m sound.meter --check >"$scratch/figures" 2>&1; then
  cat "$scratch/figures" >&2
  exit 1
fi

# spoilt NAME FILTER FIGURE...: with NAME passed through the ffmpeg FILTER, the check fails on each
# FIGURE of NAME.
spoilt() {
  rm -rf "$scratch/case" && mkdir "$scratch/case"
  cp assets/sounds/sndmusic.ogg assets/sounds/sndtick.ogg "$scratch/case"
  ffmpeg -v error -y -i "assets/sounds/$1.ogg" -af "$2" -c:a libvorbis "$scratch/case/$1.ogg"
  if python3 -m sound.meter --check "$scratch/case" >"$scratch/figures" 2>&1; then
    echo "$0: the check lets $1 through $2" >&2
    exit 1
  fi
  for figure in "${@:3}"; do
    if ! grep -q "^$1 .*$figure [^;]*<-- OUT" "$scratch/figures"; then
      echo "$0: with $1 through $2, the check should fail on its $figure, and says:" >&2
      cat "$scratch/figures" >&2
      exit 1
    fi
  done
}
spoilt sndtick volume=-6dB "loudest 400 ms"
spoilt sndtick volume=3dB "true peak"
spoilt sndmusic afade=t=out:st=104:d=4 "last 250 ms over the first" "seam under the whole"
