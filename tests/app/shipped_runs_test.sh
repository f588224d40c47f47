#!/usr/bin/env bash
# The shipped runs played by the perfect player, headless, through the game binary and its
# screens: every tutorial section, every stage of the registry and a few days' daily challenges
# each end with exit 0 and a "finished" outcome line. Usage: shipped_runs_test.sh BRELLOQ_BINARY
set -u
game="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# One run per line: the arguments naming it.
{
  for n in 1 2 3 4; do echo "--tutorial $n"; done
  python3 - "$root/assets/registries/database.json" <<'PY'
import json, sys
for pack, entry in enumerate(json.load(open(sys.argv[1]))["levelPacks"]):
    for level in range(len(entry["levelResources"])):
        print(f"--stage {pack} {level}")
PY
  for day in 2026-01-01 2026-02-28 2026-07-15; do echo "--daily $day"; done
} >"$tmp/runs"
[ "$(wc -l <"$tmp/runs")" -gt 7 ] || { echo "FAIL: no stages read from the registry"; exit 1; }

# play ARGS...: one run in a data folder of its own; prints a failure line when it does not finish.
play() {
  local data out rc
  data="$(mktemp -d "$tmp/data.XXXXXX")"
  # A frame cap well past the longest run, so a run that waits for nothing fails instead of hanging.
  out="$(timeout 300 "$game" --headless --autoplay --frames 30000 --data-dir "$data" "$@" 2>"$data/stderr")"
  rc=$?
  if [ "$rc" != 0 ] || ! grep -q "^finished " <<<"$out"; then
    echo "FAIL: brelloq $* exited $rc with \"$out\"; last lines of stderr:"
    tail -3 "$data/stderr"
  fi
}
export -f play
export game tmp
xargs -P 4 -L 1 bash -c 'play "$@"' _ <"$tmp/runs" >"$tmp/failures"
if [ -s "$tmp/failures" ]; then
  cat "$tmp/failures"
  exit 1
fi
echo "$(wc -l <"$tmp/runs") runs finished"
