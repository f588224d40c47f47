#!/usr/bin/env bash
# The game binary from outside: bad folders refused at start and a run that cannot start end at
# once with exit code 2 and one line naming the reason, with the log switch off; folders in the
# place of files are survived; the level editor opens from the command line and refuses a bad
# level name; a start is quiet; nothing is written in the working directory. Usage: game_binary_test.sh BRELLOQ_BINARY
set -u
game="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail=0

# expect CODE TEXT ARGS...: the game run with ARGS exits with CODE and says TEXT on stderr.
expect() {
  local code="$1" text="$2"
  shift 2
  local err rc
  err="$(cd "$tmp/cwd" && timeout 60 "$game" "$@" 2>&1 >/dev/null)"
  rc=$?
  if [ "$rc" != "$code" ] || ! grep -qF -- "$text" <<<"$err"; then
    echo "FAIL: brelloq $* exited $rc (wanted $code with \"$text\"):"
    echo "$err"
    fail=1
  fi
}

mkdir -p "$tmp/cwd" "$tmp/assets/LevelSaveFiles" "$tmp/data"
echo 'garbage{{' >"$tmp/assets/LevelSaveFiles/brq1_001.txt"
touch "$tmp/file"
expect 2 "brelloq: the run cannot start: $tmp/assets/LevelSaveFiles/brq1_001.txt: the text is not JSON" \
  --headless --autoplay --assets "$tmp/assets" --data-dir "$tmp/data" --stage 0 0
# The perfect player told to stop tapping reaches a death: exit 1 and the outcome line.
out="$(cd "$tmp/cwd" && timeout 60 "$game" --headless --autoplay --autoplay-stop 20 --stage 0 0 --data-dir "$tmp/data" 2>/dev/null)"
rc=$?
if [ "$rc" != 1 ] || ! grep -q "^died " <<<"$out"; then
  echo "FAIL: --autoplay-stop 20 exited $rc with \"$out\" (wanted 1 and a died line)"
  fail=1
fi
expect 2 "brelloq: --data-dir needs a folder, not an empty name" --headless --frames 1 --data-dir ""
expect 2 "brelloq: the data folder $tmp/file/below cannot be used" --headless --frames 1 --data-dir "$tmp/file/below"
expect 2 "brelloq: the assets folder $tmp/none does not exist" --headless --frames 1 --assets "$tmp/none" \
  --data-dir "$tmp/data"
echo 'not a sound' >"$tmp/mic.wav"
expect 2 "brelloq: --mic-file $tmp/mic.wav: not a readable audio file" --headless --frames 1 --mic-file "$tmp/mic.wav" \
  --data-dir "$tmp/data"
# The level editor from the command line: its menu, or the terrain editor on a level; a name the
# editor would refuse (a path, a dot) is refused before anything starts.
for editor in "--editor:EditorMenu" "--edit brq1_001:TerrainEditor"; do
  err="$(cd "$tmp/cwd" && timeout 60 "$game" --headless --frames 30 --data-dir "$tmp/data" --screenshot "$tmp/editor.png" \
    ${editor%%:*} 2>&1 >/dev/null)"
  rc=$?
  if [ "$rc" != 0 ] || ! grep -qF "Loading ${editor##*:}" <<<"$err" || [ ! -s "$tmp/editor.png" ]; then
    echo "FAIL: brelloq ${editor%%:*} exited $rc without opening ${editor##*:}:"
    echo "$err"
    fail=1
  fi
  rm -f "$tmp/editor.png"
done
for bad in ../brq1_001 a/b level.txt ""; do
  expect 2 "brelloq: --edit needs a level name of 1 to 64 letters, digits, \"_\" or \"-\", not \"$bad\"" \
    --headless --frames 1 --edit "$bad" --data-dir "$tmp/data"
done
# A damaged launch scene stops the game; a registry of the wrong shape is named before the run
# it leaves without a stage.
mkdir -p "$tmp/badscene/ui/scenes" "$tmp/badregistry/registries"
echo '{broken' >"$tmp/badscene/ui/scenes/Init.json"
expect 2 "error: the scene layout $tmp/badscene/ui/scenes/Init.json is not valid JSON (parse error at line 1" \
  --headless --frames 300 --assets "$tmp/badscene" --data-dir "$tmp/data"
echo '{"levelPacks": "none"}' >"$tmp/badregistry/registries/database.json"
expect 2 "error: registry data $tmp/badregistry/registries/database.json: database.levelPacks is not an array" \
  --headless --autoplay --stage 0 2 --assets "$tmp/badregistry" --data-dir "$tmp/data"
# A folder where the game expects a file is a file that cannot be read: the start goes on, a
# line names it and why, and the folder is kept whole (moved aside or left where it is).
for place in settings.json saveData cloud/desktop/brq cipher; do
  data="$tmp/folder-${place//\//-}"
  mkdir -p "$data/$place"
  echo kept >"$data/$place/inside"
  err="$(cd "$tmp/cwd" && BRELLOQ_SAVE_CIPHER_FILE="$([ "$place" = cipher ] && echo "$data/cipher")" \
    timeout 120 "$game" --headless --frames 900 --data-dir "$data" 2>&1 >/dev/null)"
  rc=$?
  if [ "$rc" != 0 ] || ! grep -q "${place##*/}.* cannot be read.*it is a folder" <<<"$err" ||
    [ "$(cat "$(find "$data" -name inside | head -1)")" != kept ]; then
    echo "FAIL: a folder in the place of $place: exit $rc, the folder's file $(find "$data" -name inside):"
    echo "$err"
    fail=1
  fi
done
# What killed writes left of recorded voices, cloud copies and level files is gone after a
# start; the files themselves stay.
stale="$tmp/stale"
mkdir -p "$stale/Voice" "$stale/cloud/desktop" "$stale/LevelSaveFiles/Backups"
for f in Voice/Jump001.wav cloud/desktop/brq LevelSaveFiles/mine.txt LevelSaveFiles/Backups/mine.txt; do
  echo whole >"$stale/$f"
  echo partial >"$stale/$f.tmp123456"
done
(cd "$tmp/cwd" && timeout 120 "$game" --headless --frames 60 --data-dir "$stale" >/dev/null 2>&1)
if [ -n "$(find "$stale" -name '*.tmp[0-9]*')" ] || [ "$(find "$stale" -type f -exec grep -l whole {} + | wc -l)" != 4 ]; then
  echo "FAIL: unfinished writes left after a start, or a file lost: $(find "$stale" -type f)"
  fail=1
fi
# With the log switch off a start is quiet: the platform's lines go to its log in the data
# folder; an --assets copy that turns the switch on brings them to stderr.
err="$(cd "$tmp/cwd" && timeout 120 "$game" --headless --frames 900 --data-dir "$tmp/quiet" 2>&1 >/dev/null)"
if grep -E '\[Plugin_Fenwo\]|\[Publisher\]|\[SaveManager\]|网络时间|GetCurrentTime|event clock' <<<"$err" ||
  ! grep -q '\[Plugin_Fenwo\]' "$tmp/quiet/platform.log"; then
  echo "FAIL: platform lines on stderr with the log switch off, or none in platform.log:"
  echo "$err"
  fail=1
fi
mkdir -p "$tmp/logging"
printf 1 >"$tmp/logging/logMode.txt"
err="$(cd "$tmp/cwd" && timeout 120 "$game" --headless --frames 900 --data-dir "$tmp/loud" --assets "$tmp/logging" 2>&1 >/dev/null)"
if ! grep -q '\[Plugin_Fenwo\]' <<<"$err"; then
  echo "FAIL: with the log switch on the platform's lines do not reach stderr:"
  echo "$err"
  fail=1
fi
if [ -n "$(ls -A "$tmp/cwd")" ]; then
  echo "FAIL: files written in the working directory: $(ls -A "$tmp/cwd")"
  fail=1
fi
exit $fail
