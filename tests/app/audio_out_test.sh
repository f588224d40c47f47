#!/usr/bin/env bash
# A headless stage's sound, written with --audio-out and measured. With the game's own music and
# sounds the run is heard from its start to its end, and every beat the run reports (--beat-log)
# lies within a millisecond of that beat in the mix, found by cross-correlating the mix with the
# song's cut files. With the stage's song replaced by cuts that
# click on every beat, the clicks in the file lie exactly one beat apart, to the sample, on both
# back ends: the ring of cuts on the sound-pool stand-in and the whole song on the engine's mixer.
# The game's own sound never reaches full scale: the sounds over the music do not clip.
# Usage: audio_out_test.sh BRELLOQ_BINARY BEAT_ALIGNMENT_BINARY
set -u
game="$1"
align="$2"
python=/usr/bin/python3
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail=0

run() {  # run DATA_DIR OUT [ARGS...]
  local data="$1" out="$2"
  shift 2
  mkdir -p "$data"
  if ! timeout 300 "$game" --headless --autoplay --stage 0 0 --data-dir "$data" --audio-out "$out" "$@" \
      >"$tmp/stdout" 2>"$tmp/stderr"; then
    echo "FAIL: brelloq --audio-out $out $* did not finish the stage:"
    tail -5 "$tmp/stderr"
    fail=1
  fi
}

# The game's own sound: present from the first second to the end, never silent for long.
run "$tmp/data" "$tmp/own.wav" --beat-log "$tmp/beats.txt"
"$align" --max-ms 1 --min-cuts 5 "$tmp/own.wav" "$tmp/beats.txt" "$(dirname "$game")/generated-assets/Music/Ingame031" \
  || { echo "FAIL: the beats the run reports are not the beats heard"; fail=1; }
"$python" - "$tmp/own.wav" <<'PY' || fail=1
import array, math, sys, wave
w = wave.open(sys.argv[1])
assert w.getframerate() == 48000 and w.getnchannels() == 2 and w.getsampwidth() == 2
a = array.array("h", w.readframes(w.getnframes()))
rate, frames = 48000, w.getnframes()
window = rate // 10
quiet = longest = 0
for start in range(0, frames * 2 - window * 2, window * 2):
    part = a[start:start + window * 2]
    rms = math.sqrt(sum(x * x for x in part) / len(part)) / 32768
    quiet = quiet + 1 if rms < 0.003 else 0
    longest = max(longest, quiet)
total = math.sqrt(sum(x * x for x in a[::7]) / len(a[::7])) / 32768
peak = max(max(a), -min(a))
print(f"own sound: {frames / rate:.1f} s, rms {total:.3f}, peak {peak}, longest quiet stretch {longest / 10:.1f} s")
if frames < rate * 20 or total < 0.02 or longest > 15:
    print("FAIL: the run's sound is missing or has long silences")
    sys.exit(1)
if peak >= 32700:
    print("FAIL: the run's sound reaches full scale (it clips)")
    sys.exit(1)
PY

# The stage's song as cuts that click once a beat, and silent sounds, in an assets folder of
# their own.
"$python" - "$tmp/assets" <<'PY'
import os, struct, sys, wave
root = sys.argv[1]
bpm, cuts, rate = 177.0, 16, 48000
span = lambda beats: round(beats * 60 * rate / bpm)
def write(path, frames, clicks):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = bytearray(frames * 4)
    for c in clicks:
        struct.pack_into("<hh", data, c * 4, 16000, 16000)
    w = wave.open(path, "wb"); w.setnchannels(2); w.setsampwidth(2); w.setframerate(rate)
    w.writeframes(bytes(data)); w.close()
song = []
for k in range(cuts):
    begin, end = span(8 * k), span(8 * (k + 1))
    clicks = [span(b) - begin for b in range(8 * k, 8 * k + 8)]
    write(f"{root}/Music/Ingame031/Ingame031_{k + 1:02d}.wav", end - begin, clicks)
    song += [span(b) for b in range(8 * k, 8 * k + 8)]
write(f"{root}/Music/Ingame031.wav", span(8 * cuts), song)
PY
sounds="$("$python" -c "
import re
text = open('$(dirname "$0")/../../src/core/ids/AudioTypes.h').read()
body = text[text.index('enum class SoundType'):]
body = body[:body.index('};')]
print(' '.join(n for n in re.findall(r'^\s+(\w+) = ', body, re.M) if n != 'None'))")"
"$python" - "$tmp/assets" $sounds <<'PY'
import os, sys, wave
os.makedirs(f"{sys.argv[1]}/Sound", exist_ok=True)
for name in sys.argv[2:]:
    w = wave.open(f"{sys.argv[1]}/Sound/{name}.wav", "wb")
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(48000); w.writeframes(bytes(960)); w.close()
PY

check_clicks() {  # check_clicks FILE WHAT
  "$python" - "$1" "$2" <<'PY' || fail=1
import array, sys, wave
w = wave.open(sys.argv[1])
a = array.array("h", w.readframes(w.getnframes()))
onsets = [i // 2 for i in range(0, len(a), 2) if a[i] != 0 and (i < 2 or a[i - 2] == 0)]
bpm, rate = 177.0, 48000
span = lambda beats: round(beats * 60 * rate / bpm)
first = onsets[0] if onsets else 0
off = [o for b, o in enumerate(onsets) if o - first != span(b)]
print(f"{sys.argv[2]}: {len(onsets)} beats heard, the first at {first / rate:.3f} s, {len(off)} off their beat")
if len(onsets) < 60 or off:
    print(f"FAIL: {sys.argv[2]}: the beats are not one beat apart to the sample", off[:5])
    sys.exit(1)
PY
}
run "$tmp/pool" "$tmp/pool.wav" --assets "$tmp/assets"
check_clicks "$tmp/pool.wav" "cuts on the sound pool"
mkdir -p "$tmp/engine" && echo '{"PlatformType": "EDITOR"}' >"$tmp/engine/settings.json"
run "$tmp/engine" "$tmp/engine.wav" --assets "$tmp/assets"
check_clicks "$tmp/engine.wav" "whole song on the mixer"
exit $fail
