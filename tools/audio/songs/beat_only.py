"""Beat: drums and percussion only at 177 BPM (IngameBeat, and the SampleBeat preview); eight
bars, the last one a fill back to the top."""

from audiogen.song import Instrument, Song

from ._parts import groove

song = Song(177, {"drums": Instrument(25, drums=True, volume=124, reverb=16)})

MAIN = {
    "kick": "x.....x.x.x.....",
    "snare": "....x.......x...",
    "clap": "....x.......x...",
    "hat": "x.xxx.x.x.xxx.x.",
    "open": "..............x.",
}
PERC = {"conga_hi": "...x......x..x..", "conga_lo": "x.....x.........", "cowbell": "..x.......x....."}

song.section(4, drums=groove(4, MAIN, "half", crash=True))
song.section(4, drums=groove(4, MAIN, "snare", extra=PERC))

SONG = song
