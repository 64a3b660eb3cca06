#!/usr/bin/env bash
# Plays the first tutorial in the real game, restarts it and starts level 2,
# on an X display of at least 1080 x 740. After every step the window has to look like the replay
# tool's shot of the same steps.
# Usage: xvfb-run tests/window.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
cd "$scratch"
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy

# The window is made this much taller than the stage, above and below, to test the letterbox.
bar=100

fail() {
  echo "window test: $*" >&2
  exit 1
}

replay() { cat steps - <<<"$1" | "$build/latchkey-replay"; }

# thumbnail PICTURE TOP OUT: the renderers filter differently, so the stage is compared small. The
# banner is left out, since it stands at the foot of the window.
thumbnail() { convert "$1" -crop "1080x480+0+$2" +repage -scale 10% "$3"; }

looks_right() {
  import -silent -window "$window" window.ppm && thumbnail window.ppm $bar seen.ppm &&
    [ "$(compare -metric AE -fuzz 8% seen.ppm wanted.ppm null: 2>&1)" = 0 ]
}

# after STEP: notes a step that the real game has been given too, and waits for its picture.
after() {
  echo "$1" >>steps
  replay "shot wanted.png"
  thumbnail wanted.png 0 wanted.ppm
  local deadline=$((SECONDS + 20))
  until looks_right; do
    [ $SECONDS -lt $deadline ] || fail "the window does not show what it should after '$1'"
    sleep 0.1
  done
}

click() {
  [[ $(replay state) =~ \"$1\":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\] ]] || fail "no target $1"
  local box=("${BASH_REMATCH[@]:1}")
  xdotool mousemove --window "$window" \
    $((box[0] + box[2] / 2)) $((bar + box[1] + box[3] / 2)) click 1
  after "tap $1"
}

launch() {
  "$build/latchkey" &
  game=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Latchkey$') || fail "no window"
  xdotool windowmove "$window" 0 0 windowsize "$window" 1080 $((540 + 2 * bar)) \
    windowfocus "$window"
  after "# the splash screen"
  after "wait 3000"
}

quit() {
  kill -TERM "$game" # SDL makes of it the same event as of the close button
  wait "$game" || fail "the game ended with status $?"
}

trap 'kill "${game-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

launch
for button in play_btn selectlvl_btn1 bt1_det1 t1_btn{1..11} t1_btn11b t1_btn{12..16} bt1_btn17; do
  click "$button"
done
replay "expect screen tut_2"
quit

# The replay keeps no progress, so from the main menu on it goes by the steps of the first run.
mv steps first-run
launch
cat first-run - <<<"tap menu_btn" >steps
click play_btn
click selectlvl_btn2
click noskip_btn
replay "expect screen level_2"
quit
echo "The window test passed."
