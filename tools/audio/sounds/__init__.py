"""The game's sound effects, one module a group; each module's SOUNDS maps SoundType names to
effects. Everything tonal is in C major pentatonic (C D E G A), which sits inside the keys of
all in-game songs, so a jump sound never clashes with the music under it."""

from . import gui, jumps_over, jumps_up, meta, run, zodiac

GROUPS = {
    "gui": gui,
    "meta": meta,
    "run": run,
    "jumps_over": jumps_over,
    "jumps_up": jumps_up,
    "zodiac": zodiac,
}
