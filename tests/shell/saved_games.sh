#!/usr/bin/env bash
# Games are saved as they are played and come back from the title: a game closed mid-way is
# offered with its mode, level and turn, R brings it back on the very picture it was left on and
# its save goes on holding the same tape; a save whose last line a crash cut short still
# resumes; a death turns the save into a tape beside the morgue entry, watched again with
# --replay as a recording's replay is (its line, Esc, the close, undrawn with --fast; a tape
# that ends alive hands its game over), and a death's tape that a stopped run left behind is
# set aside; a save that is no save, or that the build no longer replays
# to its end, is set aside under a name of its own, its reason beside it, and the title says in
# player words that it could not be restored; a resumed game's log answers the question that
# left it; a game started while another holds the saves plays unsaved and says so. The plain
# view saves nothing.
# Usage: bash tests/shell/saved_games.sh BUILD_DIR (from the repository root).
set -euo pipefail
build_dir="$(cd "${1:?usage: saved_games.sh BUILD_DIR}" && pwd)"
root="$(pwd)"
work="$(mktemp -d)"
[[ -z "${KEEP_WORK:-}" ]] || echo "saved_games: working in $work" >&2
trap '[[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"' EXIT
export HOME="$work/home"
unset XDG_STATE_HOME XDG_DATA_HOME XDG_CONFIG_HOME QUOTA_DATA_DIR
cd "$work"
ln -s "$root/config.json" "$root/Game" "$root/assets" .
ln -s "$build_dir" build
export TERMINAL_BACKEND=headless
saves="$HOME/.local/state/quota"

fail() { echo "saved_games: $*" >&2; exit 1; }

# A game of walking and resting in MODE, then the script's end closes the window.
walk_script() {  # SEED MODE EVENTS
  RANDOM=$1
  local keys=(UP DOWN LEFT RIGHT HOME END PRIOR NEXT PERIOD)
  echo "WAIT 2"
  echo "$2"
  for _ in $(seq "$3"); do
    echo "WAIT $((RANDOM % 4))"
    echo "${keys[RANDOM % ${#keys[@]}]}"
  done
  echo "WAIT 5"
  echo "SNAPSHOT left"
}

# The title, R, and the resumed game's first frames.
resume_script() {
  printf 'WAIT 2\nSNAPSHOT title\nR\nWAIT 5\nSNAPSHOT resumed\n'
}

# A frame's cells, tiles, colours and texts, without the offsets of the slides under way.
cells() { awk '$1 == "put" { $4 = ""; $5 = "" } $1 != "frame" { print }' "$1"; }

title_line() {  # DUMP_FOLDER TEXT
  grep -q "^print 0 [0-9]* 0x[0-9a-f]* $2" "$1/title.txt" ||
    { grep '^print' "$1/title.txt" >&2; fail "the title does not say \"$2\""; }
}

play() {  # DUMP SCRIPT [ARGUMENTS]
  local dump=$1 script=$2
  shift 2
  TERMINAL_SCRIPT="$script" TERMINAL_DUMP="$dump" "$build_dir/quota" "$@" ||
    fail "the run of $script failed"
}

# Saved, resumed, saved again: each game closed mid-way comes back exactly as it was left.
for game in "21 1 60" "23 2 40"; do
  set -- $game
  rm -rf "$saves"
  walk_script "$1" "$2" "$3" >"walk-$1.txt"
  play "walked-$1" "walk-$1.txt" --seed "$1"
  [[ -s "$saves/game.rec" ]] || fail "game $1 left no save"
  cp "$saves/game.rec" "tape-$1.rec"
  turn=$(awk '{ print $4 }' "$saves/game.txt")
  level=$(awk '{ print $2 }' "$saves/game.txt")
  mode=$([[ $2 == 1 ]] && echo easy || echo normal)
  resume_script >resume.txt
  play "resumed-$1" resume.txt
  # Closing the window went back to the title, which says the game was kept; a later run
  # offers it as a saved game.
  grep -q "^print 0 [0-9]* 0x[0-9a-f]* Your game was kept: R resumes it ($mode mode, dungeon level $level, turn $turn)\.$" "walked-$1/last.txt" ||
    fail "the title after closing game $1 does not say it was kept"
  title_line "resumed-$1" "Press R to resume your saved game ($mode mode, dungeon level $level, turn $turn)."
  diff <(cells "walked-$1/left.txt") <(cells "resumed-$1/resumed.txt") >/dev/null ||
    fail "game $1 resumes on another picture than it was left on"
  cmp -s "tape-$1.rec" "$saves/game.rec" || fail "the resumed game $1 holds another tape"
  # Played on after the resume, it is saved again and resumes again.
  { printf 'WAIT 2\nR\n'; walk_script "$1$1" PERIOD 10 | tail -n +3; } >more.txt
  play "more-$1" more.txt
  [[ $(wc -c <"$saves/game.rec") -gt $(wc -c <"tape-$1.rec") ]] ||
    fail "the game $1 played on after its resume was not saved"
  cp "$saves/game.rec" "tape-$1-more.rec"
  play "again-$1" resume.txt
  diff <(cells "more-$1/left.txt") <(cells "again-$1/resumed.txt") >/dev/null ||
    fail "game $1 played on after a resume resumes on another picture"
done

# Leaving with Q keeps the save like closing the window, and the game comes back to play on.
rm -rf "$saves"
{ walk_script 21 1 20 | head -n -2; printf 'Q\nWAIT 2\nY\nWAIT 2\nSNAPSHOT title\n'; } >leave.txt
play left leave.txt --seed 21
title_line left "Your game was kept: R resumes it (easy mode, dungeon level [0-9]*, turn [0-9]*)\."
printf 'WAIT 2\nR\nWAIT 5\nSNAPSHOT back\nRIGHT\nWAIT 5\nSNAPSHOT resumed\n' >resume-left.txt
play resumed-left resume-left.txt
grep -q "^print .* HP: " resumed-left/resumed.txt || fail "a game left with Q does not resume"
# The question that left the game is answered in the log, not shown as if it were asked again.
last_message() { awk '$1 == "layer" { layer = $2 } layer == 51 && $1 == "print"' "$1" | sort -k3n | tail -n 1; }
last_message resumed-left/back.txt | grep -q "You are back in your saved game\.$" ||
  fail "the resumed log ends with: $(last_message resumed-left/back.txt)"

# The saves belong to one running game: one started while another holds them plays unsaved,
# says so on its title, and leaves the other's save as it is.
cp "$saves/game.rec" held.rec
{ printf 'WAIT 2\nSNAPSHOT title\n'; walk_script 25 1 10 | tail -n +2; } >second.txt
TERMINAL_SCRIPT=second.txt TERMINAL_DUMP=second flock -o "$saves/game.lock" \
  "$build_dir/quota" --seed 25 || fail "the second game failed"
title_line second "Another Quota game is running and keeps the saved game: this one is not saved\\."
! grep -q "Press R to resume" second/title.txt || fail "the second game offers the other's save"
cmp -s held.rec "$saves/game.rec" || fail "the second game changed the other's save"
[[ ! -e "$saves/aside-1.rec" ]] || fail "the second game set the other's save aside"

# The mouse's cell shows in a game's pictures from its start (the panel's "Looking" line): a game
# begun with the mouse on the map comes back in a run whose mouse stands elsewhere.
rm -rf "$saves"
{ echo "MOUSE 30 10"; walk_script 21 1 20; } >pointed.txt
play pointed pointed.txt --seed 21
grep -q "^print .* Looking: " pointed/left.txt || fail "the mouse of pointed.txt is on no map cell"
printf 'MOUSE 4 20\nWAIT 2\nR\nWAIT 5\nSNAPSHOT resumed\n' >resume-pointed.txt
play resumed-pointed resume-pointed.txt
[[ ! -e "$saves/aside-1.rec" ]] ||
  fail "a game begun with the mouse on the map was set aside: $(cat "$saves"/aside-1.rec.why)"
diff <(cells pointed/left.txt) <(cells resumed-pointed/resumed.txt) >/dev/null ||
  fail "a game begun with the mouse on the map resumes on another picture"

# A save whose last line was cut short (the game was killed while writing it) resumes without it.
head -c -3 "tape-23.rec" >"$saves/game.rec"
play cut resume.txt
[[ ! -e "$saves/aside-1.rec" ]] || fail "a save cut short was set aside: $(cat "$saves"/aside-1.rec.why)"
grep -q "^print .* HP: " cut/resumed.txt || fail "a save cut short does not resume"
[[ $(tail -c 1 "$saves/game.rec" | od -An -c | tr -d ' ') == '\n' ]] ||
  fail "the save cut short was not mended"

# Saves this build cannot resume: set aside with the reason, the title says it once.
check_line=$(grep -n '^CHECK ' "tape-23.rec" | tail -n 1 | cut -d: -f1)
while IFS='|' read -r name make expected; do
  rm -rf "$saves"
  mkdir -p "$saves"
  eval "$make"
  # A save that is none is set aside at the start; a mismatch is only met by replaying.
  printf 'WAIT 2\nR\nWAIT 2\nSNAPSHOT title\n' >aside.txt
  play "aside-$name" aside.txt
  [[ $(grep -c 'could not be restored' "aside-$name/title.txt") == 1 ]] ||
    fail "the title does not tell once of the save \"$name\" set aside"
  title_line "aside-$name" "Your saved game could not be restored; it is kept as aside-1.rec\\."
  [[ -e "$saves/aside-1.rec" && ! -e "$saves/game.rec" ]] || fail "the save \"$name\" was not set aside"
  grep -qF "$saves/game.rec:" "$saves/aside-1.rec.why" && grep -qF "$expected" "$saves/aside-1.rec.why" ||
    fail "aside-1.rec.why of the save \"$name\" does not say \"$expected\": $(cat "$saves/aside-1.rec.why")"
done <<CASES
empty|: >"\$saves/game.rec"|its header gives no title
header cut|head -n 3 "tape-23.rec" >"\$saves/game.rec"|its header gives no date
random state|sed 's/^# random .*/# random 1 2 3/' "tape-23.rec" >"\$saves/game.rec"|its random state is unreadable
another build|sed '${check_line}s/^CHECK .*/CHECK 0123456789abcdef/' "tape-23.rec" >"\$saves/game.rec"|game.rec:${check_line}: the game no longer matches the recording here
CASES

# A death ends the save: this walk meets a rat that kills the wizard.
rm -rf "$saves"
walk_script 22 2 120 >deadly.txt
play died deadly.txt --seed 22
grep -q "^print .* You died\." died/left.txt || fail "the wizard of the deadly walk did not die"
grep -q "killed by" "$HOME"/.local/share/quota/morgue/*.txt || fail "the death went to no morgue"
[[ ! -e "$saves/game.rec" && ! -e "$saves/game.txt" && ! -e "$saves/died.rec" ]] ||
  fail "a death left its save behind"
# The morgue keeps the game's tape beside its entry, and --replay shows that game again as a
# recording's replay is shown: frame by frame with the line that counts them, Esc skipping undrawn
# to the end, where a line says that Esc brings back the title (and it does); --fast goes there
# at once, and closing the window mid-way brings the title back at once.
entry=$(ls "$HOME"/.local/share/quota/morgue/*.txt)
tape="${entry%.txt}.rec"
[[ -s "$tape" ]] || fail "the morgue entry $entry has no tape beside it"
last=$(grep '^FRAME' "$tape" | tail -n 1 | cut -d' ' -f2)
says() {  # SNAPSHOT EXTENDED_REGEX: a line the frame prints
  grep -Eq "^print [0-9]+ [0-9]+ 0x[0-9a-f]+ $2" "$1" ||
    { grep '^print' "$1" >&2; fail "$1 does not say /$2/"; }
}
died_end="The recording has ended in the wizard's death: Esc brings back the title\."
watch() {  # NAME SPECTATOR_SCRIPT [ARGUMENTS]: the death's tape watched with those keys
  local name=$1
  echo -e "$2" >"$name-keys.txt"
  shift 2
  play "$name" "$name-keys.txt" --replay "$tape" "$@"
}
watch watched "WAIT 5\nSNAPSHOT playing\nWAIT $last\nSNAPSHOT dead\nESCAPE\nWAIT 1\nSNAPSHOT title"
# Five frames in, the tape shows one of its first frames: it goes at the pace it was played.
says watched/playing.txt "Replay frame ([1-9]|1[0-9])/$last, 1x\. Space: pause, \+/-: speed, Esc: skip to the end$"
says watched/dead.txt "You died\."
says watched/dead.txt "$died_end$"
says watched/title.txt "Press 1 for easy mode\."
watch skipped "WAIT 3\nESCAPE\nWAIT 1\nSNAPSHOT skipping\nWAIT 1\nSNAPSHOT dead"
says skipped/skipping.txt "Skipping to the end of the recording, undrawn\.\.\.$"
says skipped/dead.txt "You died\."
says skipped/dead.txt "$died_end$"
# With --fast the frame after the notice is the death.
watch fast "WAIT 1\nSNAPSHOT dead" --fast
says fast/dead.txt "You died\."
says fast/dead.txt "$died_end$"
says fast/last.txt "Press 1 for easy mode\."
# A close mid-way ends the watched game at once; the title comes back, and the run ends.
watch closed "WAIT 10\nCLOSE\nWAIT 1\nSNAPSHOT closed"
says closed/closed.txt "Press 1 for easy mode\."
[[ $(head -n 1 closed/closed.txt | cut -d' ' -f2) -lt 20 ]] ||
  fail "the watched tape played on after the window was closed"
# A game's tape that ends alive hands the game over, and --fast ends on the same picture.
last21=$(grep '^FRAME' tape-21.rec | tail -n 1 | cut -d' ' -f2)
printf 'WAIT %d\nSNAPSHOT end\n' $((last21 + 3)) >alive.txt
play alive alive.txt --replay tape-21.rec
printf 'WAIT 1\nSNAPSHOT end\n' >alive-fast.txt
play alive-fast alive-fast.txt --replay tape-21.rec --fast
says alive/end.txt "The recording has ended: you are in control now\.$"
says alive/end.txt "HP: "
diff <(cells alive/end.txt) <(cells alive-fast/end.txt) >/dev/null ||
  fail "--fast ends tape-21.rec on another picture"

# A run that stopped between a death and its morgue entry left "died.rec": the next run sets it
# aside with its reason, where it still plays back, and the next death leaves it as it is.
rm -rf "$saves"
mkdir -p "$saves"
cp "$tape" "$saves/died.rec"
play stray resume.txt
title_line stray "A death's tape kept as aside-1.rec: its morgue entry was never written\\."
[[ ! -e "$saves/died.rec" ]] || fail "the stray died.rec was left where the next death writes"
cmp -s "$tape" "$saves/aside-1.rec" || fail "the stray died.rec was not kept as aside-1.rec"
grep -q "before its morgue entry was written" "$saves/aside-1.rec.why" ||
  fail "aside-1.rec.why does not say why the death's tape was set aside"
play stray-watched fast-keys.txt --replay "$saves/aside-1.rec" --fast
grep -q "^print .* You died\." stray-watched/dead.txt || fail "the death's tape set aside does not play"
play died-again deadly.txt --seed 22
cmp -s "$tape" "$saves/aside-1.rec" || fail "the next death changed the death's tape set aside"
[[ $(ls "$HOME"/.local/share/quota/morgue/*.rec | wc -l) == 2 ]] ||
  fail "the next death did not keep its own tape beside its entry"

# The plain view saves nothing and offers nothing.
rm -rf "$saves"
mkdir -p "$HOME/.config/quota"
echo '{"EXTENDED_UI": false}' >"$HOME/.config/quota/config.json"
walk_script 21 1 20 >plain.txt
play plain plain.txt --seed 21
[[ ! -e "$saves/game.rec" ]] || fail "the plain view saved its game"
