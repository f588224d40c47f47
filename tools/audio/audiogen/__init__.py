"""Build-time generator of the game's music and sound effects (note data rendered with FluidSynth)."""
