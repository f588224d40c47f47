"""Which song, layer and stretch of it each music track is rendered from."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Track:
    song: str  # module of songs/
    level: int  # the song's layer
    cuts: int  # eight-beat cuts in the ring
    first_bar: int = 0  # for an excerpt: the bar it starts at


TRACKS = {
    "Menu001": Track("menu_breeze", 1, 8),
    "Tutorial100": Track("tutorial_steps", 1, 8),
    "Tutorial140": Track("tutorial_run", 1, 8),
    "IngameBeat": Track("beat_only", 1, 4),
    "Ingame001": Track("sunny_hop", 1, 16),
    "Ingame002": Track("sunny_hop", 2, 16),
    "Ingame003": Track("sunny_hop", 3, 16),
    "Ingame011": Track("neon_rush", 1, 16),
    "Ingame012": Track("neon_rush", 2, 16),
    "Ingame013": Track("neon_rush", 3, 16),
    "Ingame021": Track("island_bounce", 1, 16),
    "Ingame022": Track("island_bounce", 2, 16),
    "Ingame023": Track("island_bounce", 3, 16),
    "Ingame031": Track("bright_road", 1, 16),
    # One song in five layers: a run plays three consecutive ones.
    "Ingame051": Track("sky_climb", 1, 16),
    "Ingame061": Track("sky_climb", 2, 16),
    "Ingame041": Track("sky_climb", 3, 16),
    "Ingame042": Track("sky_climb", 4, 16),
    "Ingame043": Track("sky_climb", 5, 16),
    # Music-select previews: eight bars of each song at its fullest.
    "SampleBeat": Track("beat_only", 1, 4),
    "Sample00": Track("sunny_hop", 3, 4, first_bar=8),
    "Sample01": Track("neon_rush", 3, 4, first_bar=8),
    "Sample02": Track("island_bounce", 3, 4, first_bar=8),
    "Sample03": Track("bright_road", 1, 4, first_bar=8),
    "Sample04": Track("sky_climb", 5, 4, first_bar=8),
}
