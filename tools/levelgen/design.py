"""The building blocks of the game's courses and the layouts of stages, tutorials and sections.

A course is built from tracks: the easy track is solid ground near the bottom, the medium and
hard tracks are floating platforms one lane (eight rows) higher each. Along a track the builder
lays obstacle patterns between short flat runs. Spring forks lead from a track up a chain of
steps to the next track; the upper tracks end in drops back down, or run to the end of the course.
Everything is checked afterwards by the rules' search; a layout that can't be finished is redrawn.
"""

import random

from model import (Level, CHARS, EMPTY, BASIC, START, END, SPIKE, SPRING, SPRING_TARGET, CHECKPOINT, POINT, COIN)

HEIGHT = 24
EASY_BASE, MEDIUM_BASE, HARD_BASE = 3, 11, 19


class Pattern:
    """An obstacle drawn in rows (top first); `below` of them lie under the track's surface row.

    Columns listed in `nofill` stay open below their cells on solid ground (pits, moving blocks,
    glass bridges). `points` are (dx, dy) cells that carry a point.
    """

    def __init__(self, name, rows, below=0, nofill="", points=(), pack=1, stage=1, lanes="EMH", weight=1.0,
                 tags=()):
        self.name = name
        self.rows = rows
        self.below = below
        self.width = len(rows[0])
        assert all(len(r) == self.width for r in rows), name
        self.nofill = {int(ch) for ch in nofill}
        self.points = list(points)
        self.pack = pack
        self.stage = stage
        self.lanes = lanes
        self.weight = weight
        self.tags = set(tags)

    def cells(self):
        top = len(self.rows) - 1 - self.below
        for i, row in enumerate(self.rows):
            dy = top - i
            for dx, ch in enumerate(row):
                if ch != '.':
                    yield dx, dy, CHARS[ch]


P = Pattern
PATTERNS = [
    P("spike", ["#^#"], points=[(1, 0)], weight=3),
    P("pit", ["#.#"], weight=2, tags=["pit"]),
    P("hill", [".##.", "#..#"], points=[(1, 1)], weight=2),
    P("valley", ["#..#", ".##."], below=1, points=[(2, -1)], weight=1.5),
    P("stairs", ["..##..", ".#..#.", "#....#"], points=[(2, 2), (3, 2)], stage=3, weight=1.5),
    P("double spike", ["#^#^#"], points=[(1, 0), (3, 0)], stage=4, weight=2),
    P("ceiling", [".vvv.", ".....", "#####"], points=[(2, 0)], stage=5, weight=1.5),
    P("spring up", ["..t#...", "....#..", "#s...##"], points=[(3, 2)], stage=2, weight=2, tags=["spring"]),
    P("spike pit", ["#^#.#"], points=[(1, 0)], stage=7, weight=1.5, tags=["pit"]),
    P("climb spike", [".#^#.", "#...#"], points=[(2, 1)], stage=6, weight=1.5),
    P("moving right", ["#.<#"], nofill="12", pack=2, weight=2.5, tags=["moving"]),
    P("moving left", ["#>.#"], nofill="12", pack=2, weight=2.5, tags=["moving"]),
    P("glass", ["#oxo#"], nofill="123", points=[(2, 0)], pack=2, weight=2, tags=["glass"]),
    P("glass bridge", ["#ooxoxoo#"], nofill="1234567", points=[(3, 0), (5, 0)], pack=2, stage=4, weight=1.5,
      tags=["glass"]),
    P("grow bump", ["#g#"], points=[(1, 0)], pack=2, weight=2),
    P("grow stairs", ["#gGg#"], points=[(2, 0)], pack=2, stage=3, weight=1.5),
    P("shrink dip", ["#k#", ".#."], below=1, points=[(1, 0)], pack=2, weight=2),
    P("shrink pit", ["#K#", "...", ".#."], below=2, pack=2, stage=2, weight=1.5, tags=["pit"]),
    P("tube", ["#u....#", "..===#."], below=1, points=[(3, -1)], pack=3, weight=2.5, tags=["tube"]),
    P("spike pit spike", ["#^#.#^#"], points=[(1, 0), (5, 0)], pack=3, weight=1.5, tags=["pit"]),
    P("moving spike", ["#.<#^#"], nofill="12", points=[(4, 0)], pack=3, weight=1.5, tags=["moving"]),
    P("ceiling pit", ["vv....", "......", "###.##"], nofill="3", pack=3, weight=1.5, tags=["pit"]),
    P("double moving", ["#.<#>.#"], nofill="1245", pack=3, stage=3, weight=1.5, tags=["moving"]),
    P("glass spring", ["..to#...", ".....#..", "#s....##"], nofill="234", points=[(3, 2)], pack=3, weight=1.5,
      tags=["spring", "glass"]),
]
BY_NAME = {p.name: p for p in PATTERNS}


class Builder:
    def __init__(self, width, height=HEIGHT):
        self.level = Level(width, height)
        self.width = width
        self.height = height

    def put(self, c, r, t):
        self.level.set(c, r, t)

    def point(self, c, r, kind=POINT):
        if self.level.get(c, r) != EMPTY:
            self.level.pickups[(c, r)] = kind

    def ground(self, c, top, solid, t=BASIC):
        """A surface cell at (c, top); on solid ground the column below is filled too."""
        self.put(c, top, t)
        if solid:
            for r in range(top):
                if self.level.get(c, r) == EMPTY:
                    self.put(c, r, BASIC)

    def pattern(self, pattern, x, base, solid):
        lowest = {}
        for dx, dy, t in pattern.cells():
            self.put(x + dx, base + dy, t)
            if t != CHARS['v']:
                lowest[dx] = min(lowest.get(dx, dy), dy)
        if solid:
            for dx, dy in lowest.items():
                if dx in pattern.nofill:
                    continue
                for r in range(base + dy):
                    if self.level.get(x + dx, r) == EMPTY:
                        self.put(x + dx, r, BASIC)
        for dx, dy in pattern.points:
            self.point(x + dx, base + dy)
        return pattern.width


class Track:
    """One lane's run of ground between two columns, filled with flat runs and patterns."""

    def __init__(self, builder, base, solid, lane):
        self.b = builder
        self.base = base
        self.solid = solid
        self.lane = lane  # "E", "M" or "H"
        self.surface = {}  # column -> surface row where the track is plain, for later use

    def flat(self, x0, x1, point_every=0, offset=0):
        for c in range(x0, x1):
            self.b.ground(c, self.base, self.solid)
            self.surface[c] = self.base
            if point_every and (c + offset) % point_every == 0:
                self.b.point(c, self.base)

    def fill(self, x0, x1, rng, pack, stage, runs=(3, 6), point_every=0, avoid=(), only=None, blocked=()):
        """Flat runs and patterns from x0 to x1 (exclusive), ending in flat ground.

        `avoid` are pattern tags not wanted here; `blocked` are column ranges where no pattern may
        lie (flat ground only, kept for what other tracks need of this one).
        """
        choices = [p for p in PATTERNS
                   if (p.pack < pack or (p.pack == pack and p.stage <= stage)) and self.lane in p.lanes
                   and not (p.tags & set(avoid)) and (only is None or p.name in only)]
        # Newer patterns of a pack are favoured in its stages.
        weights = [p.weight * (2.0 if p.pack == pack else 1.0) for p in choices]
        x = x0
        used = []
        while x < x1:
            run = rng.randint(*runs)
            self.flat(x, min(x + run, x1), point_every, offset=rng.randint(0, 1))
            x += run
            if x >= x1 or not choices:
                break
            p = rng.choices(choices, weights)[0]
            if x + p.width + 2 > x1 or any(a <= x + p.width and x <= b for a, b in blocked):
                continue
            self.b.pattern(p, x, self.base, self.solid)
            used.append(p.name)
            x += p.width
        return used


def chain(fork, low, high, rng, ladders=True):
    """A spring fork at (fork, low) and steps up to row `high`: the cells to draw, and the column
    after the last step.

    The spring throws the ball two rows up onto a target in the next column; from there single
    steps (a tap each) or spring pairs (a tap, then the throw) climb one lane. A ball that is not
    thrown walks on over the spring.
    """
    cells = [(fork, low, SPRING, False)]
    x, y = fork + 1, low + 2
    cells.append((x, y, SPRING_TARGET, False))
    first = True
    while y < high:
        if ladders and not first and y + 2 <= high and rng.random() < 0.5:
            cells.append((x + 1, y, SPRING, False))
            cells.append((x + 2, y + 2, SPRING_TARGET, True))
            x, y = x + 2, y + 2
        else:
            cells.append((x + 1, y + 1, BASIC, True))
            x, y = x + 1, y + 1
        first = False
    return cells, x + 1


def draw_chain(builder, cells):
    for c, r, t, point in cells:
        builder.level.pickups.pop((c, r), None)
        builder.put(c, r, t)
        if point:
            builder.point(c, r)


def checkpoint(builder, c, r, value):
    builder.put(c, r, CHECKPOINT)
    builder.level.pickups.pop((c, r), None)
    builder.level.checkpoints[(c, r)] = value


def stage(pack, number, seed):
    """A stage of a pack: the easy track, medium excursions, and from the fifth stage on a hard one."""
    rng = random.Random(seed)
    d = (pack - 1) * 9 + number  # 1 .. 27
    width = 130 + 4 * d + rng.randint(0, 10)
    b = Builder(width, HEIGHT)
    runs = {1: (4, 7), 2: (3, 6), 3: (2, 5)}[pack]
    upper_runs = {1: (3, 6), 2: (3, 5), 3: (2, 4)}[pack]
    end = width - 3  # the End column

    # Medium excursions: (fork, first platform column, last platform column or None to the end).
    n_medium = 1 if d < 8 else 2 if d < 20 else 3
    medium = []
    x = rng.randint(28, 40)
    for i in range(n_medium):
        last = i == n_medium - 1
        span_start = x
        if last:
            medium.append((span_start, None))
            break
        length = rng.randint(24, 36)
        medium.append((span_start, span_start + length))
        x = span_start + length + rng.randint(22, 34)
        if x > end - 60:
            medium[-1] = (span_start, None)
            break

    easy_blocked = []  # column ranges the easy track keeps flat
    medium_blocked = []
    spans = []
    chains = []
    for fork, stop in medium:
        cells, top = chain(fork, EASY_BASE, MEDIUM_BASE, rng, ladders=pack >= 2 or number >= 6)
        chains.append(cells)
        easy_blocked.append((fork - 3, fork + 4))
        last_col = stop if stop is not None else end
        spans.append((top, last_col, stop is None))
        if stop is not None:
            easy_blocked.append((stop - 2, stop + 6))

    easy = Track(b, EASY_BASE, True, "E")
    b.ground(0, EASY_BASE, True)
    b.ground(1, EASY_BASE, True)
    b.ground(2, EASY_BASE, True, START)
    x = 3
    segments = sorted(easy_blocked)
    cursor = 3
    used = []
    for a, z in segments + [(end, end + 1)]:
        used += easy.fill(cursor, a, rng, pack, number, runs=runs, point_every=6)
        easy.flat(a, min(z, end), point_every=0)
        cursor = z
    easy.flat(end, width, 0)
    b.put(end, EASY_BASE, END)
    b.level.pickups.pop((end, EASY_BASE), None)
    for cells in chains:
        draw_chain(b, cells)

    # Checkpoints on the easy track's flat stretches, roughly a third and two thirds along.
    def flat_spot(track, near, length=5):
        for delta in range(0, 40):
            for c in (near + delta, near - delta):
                if all(track.surface.get(c + k) == track.base and b.level.get(c + k, track.base) == BASIC
                       and b.level.get(c + k, track.base + 1) == EMPTY and b.level.get(c + k, track.base + 2) == EMPTY
                       for k in range(-2, length)):
                    return c
        return None

    cp_values = {1: (0, 1), 2: (1, 2), 3: (2, 3)}[pack]
    for share, value in zip((0.36, 0.7), cp_values):
        c = flat_spot(easy, int(width * share))
        if c is not None:
            checkpoint(b, c, EASY_BASE, value)

    # The medium platforms, with a hard excursion in the last one from the fifth stage on.
    hard_from = 5 if pack == 1 else 3 if pack == 2 else 1
    for i, (top, last_col, to_end) in enumerate(spans):
        track = Track(b, MEDIUM_BASE, False, "M")
        blocked = []
        hard = None
        if to_end and number >= hard_from and last_col - top > 40:
            hfork = top + rng.randint(8, 14)
            blocked.append((hfork - 3, hfork + 4))
            hard = hfork
        track.flat(top, top + 3, point_every=3)
        cursor = top + 3
        for a, z in sorted(blocked) + [(last_col, last_col + 1)]:
            used += track.fill(cursor, a, rng, pack, number, runs=upper_runs, point_every=2,
                               avoid=("pit",), blocked=[])
            track.flat(a, min(z, last_col + 1), point_every=2)
            cursor = z
        if to_end:
            track.flat(last_col - 3, width, point_every=0)
            b.put(end, MEDIUM_BASE, END)
            b.level.pickups.pop((end, MEDIUM_BASE), None)
            for c in range(end + 1, width):
                b.put(c, MEDIUM_BASE, EMPTY)
        if hard is not None:
            hcells, htop = chain(hard, MEDIUM_BASE, HARD_BASE, rng, ladders=True)
            draw_chain(b, hcells)
            htrack = Track(b, HARD_BASE, False, "H")
            htrack.flat(htop, htop + 2, point_every=2)
            used += htrack.fill(htop + 2, end - 2, rng, pack, number, runs=(2, 4), point_every=2, avoid=("pit",))
            htrack.flat(end - 3, width, 0)
            b.put(end, HARD_BASE, END)
            b.level.pickups.pop((end, HARD_BASE), None)
            for c in range(end + 1, width):
                b.put(c, HARD_BASE, EMPTY)
            mid = flat_spot(htrack, (htop + end) // 2, 4)
            if mid is not None:
                b.level.pickups[(mid, HARD_BASE)] = COIN
        mid = flat_spot(track, (top + last_col) // 2, 4)
        if mid is not None:
            b.level.pickups[(mid, MEDIUM_BASE)] = COIN
    coin = flat_spot(easy, int(width * 0.55), 3)
    if coin is not None:
        b.level.pickups[(coin, EASY_BASE)] = COIN
    return b.level, used


def sequence(builder, track, x, items, point_every=0):
    """Lays a fixed list of items: an int is a flat run of that many columns, a str a pattern."""
    for item in items:
        if isinstance(item, int):
            track.flat(x, x + item, point_every)
            x += item
        else:
            x += builder.pattern(BY_NAME[item], x, track.base, track.solid)
    return x


TUTORIALS = {
    # Section 1: the tap. Pits and spikes on flat ground, far apart.
    1: [7, "pit", 6, "spike", 6, "pit", 6, "spike", 6, "pit", 5, "spike", 5, "spike", 7],
    # Section 2: climbing and dropping.
    2: [7, "hill", 5, "valley", 5, "spike", 5, "stairs", 5, "hill", 4, "climb spike", 5, "valley", 4, "spike", 7],
    # Section 3: springs and low ceilings.
    3: [7, "spring up", 5, "ceiling", 5, "spring up", 4, "double spike", 5, "ceiling", 4, "spike pit", 5,
        "spring up", 6],
}


def tutorial(section):
    """The tutorial sections: short courses that each teach one thing, the last a small stage."""
    rng = random.Random(1000 + section)
    if section in TUTORIALS:
        items = TUTORIALS[section]
        width = 3 + sum(i if isinstance(i, int) else BY_NAME[i].width for i in items) + 3
        b = Builder(width, 10)
        easy = Track(b, EASY_BASE, True, "E")
        b.ground(0, EASY_BASE, True)
        b.ground(1, EASY_BASE, True)
        b.ground(2, EASY_BASE, True, START)
        x = sequence(b, easy, 3, items, point_every=3)
        easy.flat(x, width)
        b.put(width - 3, EASY_BASE, END)
        b.level.pickups.pop((width - 3, EASY_BASE), None)
        return b.level
    # The last section: a small stage with a spring fork up to the medium lane and a checkpoint.
    items = [7, "spike", 5, "hill", 5, "pit", 4, "spring up", 22, "spike", 5, "double spike", 5, "valley", 5,
             "spike", 6]
    width = 3 + sum(i if isinstance(i, int) else BY_NAME[i].width for i in items) + 3
    b = Builder(width, 16)
    easy = Track(b, EASY_BASE, True, "E")
    b.ground(0, EASY_BASE, True)
    b.ground(1, EASY_BASE, True)
    b.ground(2, EASY_BASE, True, START)
    x = sequence(b, easy, 3, items, point_every=4)
    easy.flat(x, width)
    end = width - 3
    b.put(end, EASY_BASE, END)
    fork = 3 + sum(i if isinstance(i, int) else BY_NAME[i].width for i in items[:8]) + 8
    cells, top = chain(fork, EASY_BASE, MEDIUM_BASE, rng, ladders=False)
    draw_chain(b, cells)
    medium = Track(b, MEDIUM_BASE, False, "M")
    medium.flat(top, top + 3, point_every=2)
    x = sequence(b, medium, top + 3, [4, "spike", 4, "hill", 4, "spike", 3], point_every=2)
    medium.flat(x, end - 3, point_every=2)
    medium.flat(end - 3, end + 1)
    b.put(end, MEDIUM_BASE, END)
    for key in [(end, MEDIUM_BASE), (end, EASY_BASE)]:
        b.level.pickups.pop(key, None)
    checkpoint(b, 3 + 7 + 3 + 5 + 4, EASY_BASE, 0)
    return b.level


SECTION_BASE = 1


def section(difficulty, index):
    """A daily-challenge section: enters and leaves on row 1, Start at (0, 1), End at the last column.

    Its column 0 is dropped when the daily course joins it, and its End becomes plain ground, so the
    first and last two columns are plain for whatever comes before and after.
    """
    rng = random.Random({"easy": 2000, "medium": 3000, "hard": 4000}[difficulty] + index)
    pack, stage_no, runs, count = {
        "easy": (1, 5, (2, 4), rng.randint(3, 4)),
        "medium": (2, 9, (2, 3), rng.randint(4, 5)),
        "hard": (3, 9, (1, 3), rng.randint(5, 6)),
    }[difficulty]
    tower = difficulty != "easy" and index % 3 == 0
    height = 12 if tower else 6
    items = []
    names = [p for p in PATTERNS if (p.pack < pack or (p.pack == pack and p.stage <= stage_no))]
    weights = [p.weight * (2.0 if p.pack == pack else 1.0) for p in names]
    for _ in range(count):
        items.append(rng.randint(*runs))
        items.append(rng.choices(names, weights)[0].name)
    items.append(2)
    width = 3 + sum(i if isinstance(i, int) else BY_NAME[i].width for i in items) + 3
    if tower:
        width += 16
    b = Builder(width, height)
    track = Track(b, SECTION_BASE, True, "E")
    b.ground(0, SECTION_BASE, True, START)
    track.flat(1, 3)
    x = sequence(b, track, 3, items, point_every=3)
    if tower:
        # A spring fork up to a floating ledge that ends in a drop back to the ground.
        track.flat(x, x + 16, point_every=0)
        cells, top = chain(x + 1, SECTION_BASE, 7, rng, ladders=True)
        draw_chain(b, cells)
        ledge = Track(b, 7, False, "E")
        ledge.flat(top, min(top + 5, width - 4), point_every=1)
        x += 16
    track.flat(x, width)
    b.put(width - 1, SECTION_BASE, END)
    b.level.pickups.pop((width - 1, SECTION_BASE), None)
    coin = rng.randint(4, width - 5)
    for dc in range(0, width):
        c = (coin + dc) % width
        if 3 <= c < width - 3 and b.level.get(c, SECTION_BASE) == BASIC and b.level.get(c, SECTION_BASE + 1) == EMPTY:
            b.level.pickups[(c, SECTION_BASE)] = COIN
            break
    return b.level


def join(current, appendum, keep_end):
    """The daily-challenge builder's join: the appendum's column 0 is dropped."""
    w1, w2 = current.width, appendum.width
    out = Level(w1 + w2 - 1, max(current.height, appendum.height))
    for c in range(out.width):
        for r in range(out.height):
            if c < w1:
                t = current.get(c, r)
                p = current.pickups.get((c, r))
            else:
                t = appendum.get(c - w1 + 1, r)
                p = appendum.pickups.get((c - w1 + 1, r))
            if t == END and not keep_end:
                t = BASIC
            out.cells[c][r] = t
            if p is not None:
                out.pickups[(c, r)] = p
    return out


def block(length, end):
    b = Level(length, 2)
    for c in range(length):
        b.cells[c][1] = BASIC
    if end:
        b.cells[length - 1][1] = END
    else:
        b.cells[0][1] = START
    return b
