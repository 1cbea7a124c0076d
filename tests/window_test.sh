#!/usr/bin/env bash
# window_test.sh GAME: on an X server of its own, the game opens its window, draws in it, and ends well on SIGTERM; a
# second game on its save folder says in a box why it cannot run.
set -euo pipefail

game=${1:?usage: window_test.sh GAME}
[[ -n ${IXLA_OWN_DISPLAY:-} ]] ||
  IXLA_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -noreset' "$0" "$game"

readonly patience_seconds=60 header_bytes=4096 fewest_shades=8

fail() {
  echo "window_test: $*" >&2
  exit 1
}

is_running() { kill -0 "$pid" 2>/dev/null; }
has_ended() { ! is_running; }
has_window() { window=$(xdotool search --onlyvisible --name '^Ixla$'); }

# A blank window, of whatever colour, is made of at most four different bytes.
has_picture() {
  local shades
  shades=$(xwd -silent -nobdrs -id "$window" | od -An -v -tx1 -j "$header_bytes" | tr -s ' ' '\n' | sort -u | wc -l)
  ((shades >= fewest_shades))
}

# await CONDITION COMPLAINT
await() {
  local deadline=$((SECONDS + patience_seconds))
  until "$1"; do
    is_running && ((SECONDS < deadline)) || "$1" || fail "$2"
    sleep 0.1
  done
}

# Without an address SDL forks to launch a message bus, which can hang under AddressSanitizer while the assets load.
export DBUS_SESSION_BUS_ADDRESS=disabled:

saves=$(mktemp -d)
XDG_DATA_HOME=$saves SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" &
pid=$!
second=
trap 'has_ended || kill -KILL "$pid"; [[ -z $second ]] || kill -KILL "$second" 2>/dev/null || true; rm -rf "$saves"' EXIT

await has_window "no window titled Ixla appeared"
await has_picture "the window stayed blank"

# A second game on the same save folder says why it cannot run in a box, and ends with a failure once that is closed.
XDG_DATA_HOME=$saves SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" 2>"$saves/refused.txt" &
second=$!
# xdotool does not see a window that only has a UTF-8 name.
has_box() { box=$(xwininfo -root -tree | awk '/^ +0x[0-9a-f]+ "Ixla cannot run":/ { print $1 }') && [[ -n $box ]]; }
second_has_ended() { ! kill -0 "$second" 2>/dev/null; }
await has_box "a second game on the same save folder showed no box"
xdotool key --window "$box" Return
await second_has_ended "the second game did not end once its box was closed"
status=0
wait "$second" || status=$?
[[ $status != 0 ]] || fail "the second game ended with status 0"
grep -qF "Ixla cannot run: another game is using the save folder $saves/Ixla." "$saves/refused.txt" ||
  fail "the second game said: $(<"$saves/refused.txt")"
kill -TERM "$pid"
await has_ended "the game did not end on SIGTERM"
wait "$pid" || fail "the game ended with status $?"
