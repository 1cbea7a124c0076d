#!/usr/bin/env bash
# programs_test.sh CMAKE BUILD: how the game and its tools start, refuse and end, seen from outside.
set -euo pipefail

cmake=${1:?usage: programs_test.sh CMAKE BUILD}
build=${2:?usage: programs_test.sh CMAKE BUILD}
readonly patience_seconds=60
docs=$(cd "$(dirname "${BASH_SOURCE[0]}")/../docs" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

fail() {
  echo "programs_test: $*" >&2
  exit 1
}

# run COMMAND...: sets status, and leaves what it wrote in out.txt and err.txt.
run() {
  status=0
  timeout --signal=KILL "$patience_seconds" "$@" >out.txt 2>err.txt || status=$?
}

# expect STATUS TEXT COMMAND...: TEXT on standard output or error.
expect() {
  run "${@:3}"
  local output
  output=$(cat out.txt err.txt)
  [[ $status == "$1" && $output == *"$2"* ]] || fail "${*:3}: wanted status $1 and '$2', got $status and '$output'"
}

# Each tool's usage: on standard output when asked for, and the same on standard error alone after a wrong use. A line
# for each wrong use of a tool; --help among other arguments is one.
wrong_uses=(
  "replay"
  "replay --saves"
  "replay --saves fall.replay"
  "replay --saves kept --sound"
  "replay --help fall.replay"
  "replay --sound a.wav --sound b.wav fall.replay"
  "routes --traps --help"
  "survey rm_sc01_01"
  "soak 100 1 --help"
  "playthrough --stage"
)
for wrong_use in "${wrong_uses[@]}"; do
  read -r tool arguments <<<"$wrong_use"
  run "$build/ixla-$tool" --help </dev/null
  [[ $status == 0 && $(<out.txt) == "usage: ixla-$tool "* ]] ||
    fail "ixla-$tool --help: wanted status 0 and its usage on standard output, got $status and '$(<out.txt)'"
  mv out.txt usage.txt
  # shellcheck disable=SC2086 # the arguments are words
  run "$build/ixla-$tool" $arguments </dev/null
  if [[ $status != 2 || -s out.txt ]] || ! cmp -s usage.txt err.txt; then
    fail "ixla-$wrong_use: wanted status 2 and the usage on standard error alone, got $status, '$(<out.txt)' and '$(<err.txt)'"
  fi
done

# The replay runner.

replay=$build/ixla-replay
# Its help lists the commands in the words of the table in docs/CONTENT.md, one a line.
help=$("$replay" --help) || fail "ixla-replay --help failed"
sed -n '/^| command | |$/,/^$/s/^| \(`.*\) | \(.*\) |$/  \1: \2/p' "$docs/CONTENT.md" | tr -d '`' >commands.txt
[[ -s commands.txt ]] || fail "docs/CONTENT.md lists no replay commands"
diff commands.txt <(grep '^  ' <<<"$help") >&2 || fail "--help lists other commands than docs/CONTENT.md"
# And tells its options in the words of the paragraph before that table.
flatten() { tr '\n' ' ' | tr -d '`'; }
about=$(sed -n '/^`build\/ixla-replay /,/^$/p' "$docs/CONTENT.md" | flatten)
synopsis=$(head -n 1 <<<"$help")
options=$(sed -n '/^--saves /,/ The commands:$/p' <<<"$help" | flatten)
[[ -n $options && $about == "build/ixla-replay ${synopsis#usage: ixla-replay } "* &&
  $about == *"${options% The commands: }"* ]] || fail "--help tells its options in other words than docs/CONTENT.md"
mkdir folder.replay
for unreadable in nothing.replay folder.replay; do
  expect 1 "cannot read $unreadable" "$replay" "$unreadable"
done
expect 1 "line 2: unknown command dance" "$replay" - <<<$'step 1\ndance'
printf '%s\n' "room gs01_spawnCenter" "move obj_ixla 0 9999" "step 1" "print room" >fall.replay
expect 0 "room gs01_spawnCenter" "$replay" fall.replay
[[ ! -e $XDG_DATA_HOME ]] || fail "a replay wrote to the player's own save folder"
retries() { grep -qF "Retries=\"$(printf %s "$1" | base64)\"" kept/ixla_dataLoss*.ini; }
for deaths in 1 2; do
  expect 0 "" "$replay" --saves kept fall.replay
  retries "$deaths" || fail "--saves lost death $deaths"
done

# What a replay sounds like: a step of sound for each step, in a file that is whole however the run ends. A path that
# cannot be written is found before the replay runs.
for unwritable in nowhere/fall.wav /dev/full; do
  expect 1 "cannot write $unwritable" "$replay" --saves kept --sound "$unwritable" fall.replay
  retries 2 || fail "the replay ran, though its sound could not be written to $unwritable"
done
expect 0 "" "$replay" --sound fall.wav --saves kept fall.replay
retries 3 || fail "--saves with --sound lost death 3"
# sound_bytes FILE: what its header says follows it, and what does.
sound_bytes() { echo "$(($(od -An -tu4 -j40 -N4 "$1"))) $(($(stat -c %s "$1") - 44))"; }
# A step of a room of 60 steps a second is 735 frames of 4 bytes.
[[ $(sound_bytes fall.wav) == "2940 2940" ]] || fail "one step sounds as $(sound_bytes fall.wav) bytes"
expect 0 "" "$replay" --sound silence.wav - </dev/null
printf 'RIFF$\0\0\0WAVEfmt \20\0\0\0\1\0\2\0\104\254\0\0\20\261\2\0\4\0\20\0data\0\0\0\0' | cmp -s - silence.wav ||
  fail "a replay of no steps sounds as $(od -An -tx1 silence.wav)"
# The first room has 30 steps a second.
expect 1 "line 3: unknown command dance" "$replay" --sound cut.wav - <<<$'step 2\nstep 1\ndance'
[[ $(sound_bytes cut.wav) == "17640 17640" ]] || fail "a replay that failed left $(sound_bytes cut.wav) bytes of sound"
# A player's own settings may turn the sound library's limiter off. A dozen blasts at once then go far beyond full
# scale, and are held there rather than wrapped round to the other side.
printf '[general]\noutput-limiter = false\n' >unlimited.conf
{
  echo "room gs01_spawnCenter"
  for _ in {1..12}; do echo "spawn obj_fx_xplosionBig 400 394"; done
  echo "step 30"
} >blasts.replay
expect 0 "" env ALSOFT_CONF=unlimited.conf "$replay" --sound blasts.wav blasts.replay
od -An -v -td2 -j44 -w2 blasts.wav | tr -d ' ' | sort -n >samples.txt
lowest=$(head -n 1 samples.txt) highest=$(tail -n 1 samples.txt)
at_full_scale=$(grep -cxE -- '-?32767' samples.txt || true)
[[ $lowest == -32767 && $highest == 32767 && $at_full_scale -gt 100 ]] ||
  fail "blasts beyond full scale sound from $lowest to $highest, with $at_full_scale samples at full scale"
# shellcheck disable=SC2016 # the inner shell expands them
expect 1 "cannot write full.wav" bash -c 'ulimit -f 8; trap "" XFSZ; exec "$0" --sound full.wav - <<<"step 10"' "$replay"

# The room survey.

survey=$build/ixla-survey
expect 1 "that room holds its view still" "$survey" jl_0_0 jet.png
[[ ! -e jet.png ]] || fail "the survey drew a room that it cannot see whole"
expect 0 "" "$survey" rm_sc01_01 street.png
[[ -s street.png ]] || fail "the survey drew nothing"

# The game, installed and then moved.

"$cmake" --install "$build" --prefix installed >/dev/null
mv installed "moved away"
game="$scratch/moved away/bin/ixla"
assets="$scratch/moved away/share/ixla"

# Files that the build did not know of are no reason to stop.
echo "not a picture" >"$assets/sprites/spr_newcomer.png"
echo "not a room" >"$assets/rooms/rm_newcomer.toml"

# It has started once it has saved its first achievement. Without a sound device, it says so once and plays on.
ALSOFT_DRIVERS=nothing timeout --foreground --signal=KILL "$patience_seconds" "$game" 2>started.txt &
pid=$!
until [[ -n $(find data -name achievements.ini 2>/dev/null) ]]; do
  kill -0 "$pid" 2>/dev/null || fail "the installed game did not start"
  sleep 0.1
done
kill -INT "$pid"
wait "$pid" || fail "SIGINT ended the game with status $?"
[[ $(grep -c "No sound device" started.txt) == 1 ]] || fail "no sound device, and it said: $(<started.txt)"

expect 1 "OpenGL 3.3 is not available" env SDL_VIDEODRIVER=dummy "$game"
expect 1 "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game"

# One game to a save folder. While a replay holds it, waiting for its commands, a second game or replay on it is refused
# and leaves it as it was; once the first is killed, the folder is free again.
shared=$scratch/shared
held=$shared/Ixla
mkfifo commands
"$replay" --saves "$held" - <commands >held.txt 2>&1 &
holder=$!
exec 3>commands
until [[ -e $held/achievements.ini ]]; do
  kill -0 "$holder" 2>/dev/null || fail "a replay on $held did not start: $(<held.txt)"
  sleep 0.1
done
folder_state() { tar --sort=name -cf - -C "$held" . | md5sum; }
before=$(folder_state)
in_use="another game is using the save folder $held."
expect 1 "Ixla cannot run: $in_use" env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$shared" "$game"
expect 1 "ixla-replay: $in_use" "$replay" --saves "$held" fall.replay
[[ $(folder_state) == "$before" ]] || fail "a game refused its save folder changed what it holds"
kill -KILL "$holder"
wait "$holder" 2>/dev/null || true
exec 3>&-
expect 0 "" "$replay" --saves "$held" fall.replay

# The route finder, put beside the installed game, records into the tree that its assets lie in. It fails when a way
# fails, when its record cannot be written, and when it finds a trap; each of these in a room whose ways hold otherwise.
cp "$build/ixla-routes" "$scratch/moved away/bin/"
routes="$scratch/moved away/bin/ixla-routes"
room=$(find "$assets" -name gs01_hiveCenter.toml)
recorded="$scratch/moved away/share/tests/routes/gs01_hiveCenter.replay"
cp "$room" whole
# with_instances TEXT: adds the instances in TEXT to the room.
with_instances() { sed -i "s/^instances = \[$/&\n$1/" "$room"; }
expect 0 "no traps" "$routes" --traps gs01_hiveCenter
grep -qxF "# arrival 48 90 -> weapon station 232 108" "$recorded" || fail "the routes of gs01_hiveCenter were not recorded"
# An info ball buried in the ground.
with_instances '{ object = "obj_ent_infoBall", at = [8, 520] },'
expect 1 "FAILED  arrival 48 90 -> info ball 8 520: sealed off" "$routes" --traps gs01_hiveCenter
grep -q "no traps" out.txt || fail "a buried info ball made a trap: $(<out.txt)"
cp whole "$room"
# A thick roof over the hive's island, with a shaft to drop down through.
with_instances '{ object = "obj_sol_Block", at = [352, 192], xscale = 9, yscale = 5 },'
with_instances '{ object = "obj_sol_Block", at = [528, 192], xscale = 9, yscale = 5 },'
expect 1 "TRAP  no way out from" "$routes" --traps gs01_hiveCenter
! grep -q FAILED out.txt || fail "a roof over the island stopped a way: $(<out.txt)"
cp whole "$room"
rm "$recorded"
mkdir "$recorded"
expect 1 "cannot write $recorded" "$routes" gs01_hiveCenter

# refuses FILE REASON HARM...
refuses() {
  local file
  file=$(find "$assets" -name "$1")
  cp "$file" whole
  "${@:3}" "$file"
  expect 1 "$1: $2" "$game"
  cp whole "$file"
}

refuses spr_ixla_R_run.png "is cut short" truncate --size=-20
refuses music_rw01.ogg "is missing, also from music" rm
refuses men_Editor.toml "line " sed -i s/obj_ui_editor_newArenaMenu/obj_nobody/
rm -r "$assets"
expect 1 "the assets folder is missing" "$game"
