#!/usr/bin/env bash
# The game binary from outside: bad folders refused at start and a run that cannot start end at
# once with exit code 2 and one line naming the reason, with the log switch off, and nothing is
# written in the working directory. Usage: game_binary_test.sh BRELLOQ_BINARY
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
if [ -n "$(ls -A "$tmp/cwd")" ]; then
  echo "FAIL: files written in the working directory: $(ls -A "$tmp/cwd")"
  fail=1
fi
exit $fail
