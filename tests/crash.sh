#!/usr/bin/env bash
# Finishes the first tutorial in the real game, which stores "tut1" and "level2", and kills the game
# at each system call of the store in turn, as a crash or a power cut would. The progress file is
# damaged to begin with, so the finish also sets it aside. After every kill the game starts again:
# the file has to read as before or whole, still hold the level that was unlocked before, and hold
# the tutorial only together with the level that finishing it unlocks.
# Usage: xvfb-run tests/crash.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
scratch=$(mktemp -d)
cd "$scratch"
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy
folder=$scratch/latchkey
store=$folder/myStuff.txt
earlier="level5 = true"
damaged="$earlier"$'\nlevel6' # cut short

fail() {
  echo "crash test: $*" >&2
  exit 1
}

trap 'kill "${game-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# The middle of each button in turn, as the replay tool finds it.
buttons=(play_btn selectlvl_btn1 bt1_det1 t1_btn{1..11} t1_btn11b t1_btn{12..16} bt1_btn17)
steps="wait 3000"
points=()
for button in "${buttons[@]}"; do
  state=$("$build/latchkey-replay" <<<"$steps"$'\nstate')
  [[ $state =~ \"$button\":\[([0-9]+),([0-9]+),([0-9]+),([0-9]+)\] ]] || fail "no target $button"
  box=("${BASH_REMATCH[@]:1}")
  points+=("$((box[0] + box[2] / 2)) $((box[1] + box[3] / 2))")
  steps+=$'\n'"tap $button"
done

# play [STRACE_OPTION...]: plays the tutorial to its end under strace, which writes what the store
# does to the file `calls`, and waits until the game has stored it or has been killed.
play() {
  rm -rf "$folder" && mkdir "$folder" && printf %s "$damaged" >"$store"
  { strace -f -qq -o calls -P "$folder" -P "$store" -P "$store.new" -P "$store.damaged" "$@" \
    "$build/latchkey" || true; } 2>/dev/null &
  tracer=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Latchkey$') || fail "no window"
  game=$(xdotool getwindowpid "$window")
  xdotool windowmove "$window" 0 0 windowsize "$window" 1080 540 2>/dev/null || true
  sleep 3.5 # the splash screen
  for point in "${points[@]}"; do
    # shellcheck disable=SC2086 # the point is two words
    xdotool mousemove --window "$window" $point click 1 2>/dev/null || break
    sleep 0.05
  done
  local deadline=$((SECONDS + 20))
  until grep -q "^level2 = true" "$store" 2>/dev/null || ! kill -0 "$tracer" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the tutorial never finished"
    sleep 0.1
  done
  kill -TERM "$game" 2>/dev/null || true
  wait "$tracer"
}

# The calls that finishing the tutorial makes, after those of the start-up.
play
mapfile -t calls < <(sed -nE 's/^[0-9]+ +([a-z0-9_]+)\(.*/\1/p' calls) # strace pads the pid
[ "$(cat "$store")" = $'level2 = true\nlevel5 = true\ntut1 = true' ] || fail "nothing was stored"
[ "$(cat "$store.damaged")" = "$damaged" ] || fail "the damaged file was not set aside"
first=0
while [ "${calls[first + 1]}" != flock ]; do first=$((first + 1)); done # the folder's opening

cut=0
for ((call = first; call < ${#calls[@]}; call++)); do
  name=${calls[call]}
  nth=$(printf '%s\n' "${calls[@]:0:call+1}" | grep -cx "$name")
  play -e "inject=$name:signal=KILL:when=$nth"
  grep -q '+++ killed by SIGKILL +++' calls || fail "the game was not killed at $name number $nth"
  cut=$((cut + 1))

  # Started again, the game reads the file without a word, and it is whole.
  timeout 2 strace -f -qq -o reread -e trace=read -P "$store" "$build/latchkey" 2>said || true
  grep -q ' read(' reread || fail "after a kill at $name number $nth the file was not read"
  [ ! -s said ] || fail "after a kill at $name number $nth the game says: $(cat said)"
  if [ "$(cat "$store")" != "$damaged" ] && grep -qvx '[a-z0-9]* = true' "$store"; then
    fail "a kill at $name number $nth left: $(cat "$store")"
  fi
  grep -qx "$earlier" "$store" || fail "a kill at $name number $nth lost $earlier"
  if grep -qx "tut1 = true" "$store" && ! grep -qx "level2 = true" "$store"; then
    fail "a kill at $name number $nth kept tut1 but lost level2"
  fi
done
echo "The crash test cut the tutorial's finish at $cut points, and lost nothing."
