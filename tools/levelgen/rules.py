"""The jump rules of a run, beat by beat, and a search over taps that finds a way to the end.

This follows the game's rules for the ball: on each beat the ball steps by itself, a tap turns
the step into the jump the terrain calls for, a hop whose path meets a filled cell or that lands
on spikes kills the ball, a hop that changes lanes makes the next beat a rest, a spring throws the
ball on the beat after it was stepped on, and a tube entrance must be held through its beat.
Shields are not used: a level must be finishable without them.
"""

from model import (EMPTY, START, END, SPIKE, SPRING, SPRING_TARGET, MOVING_FROM_RIGHT, MOVING_FROM_LEFT,
                   GROW1, GROW2, SHRINK1, SHRINK2, GLASS_BREAK, CHECKPOINT, TUBE_ENTRANCE, POINT, COIN)

STEP, JUMP_FORWARD, JUMP_UP, SPRING_NEXT, SPRING_NOW, REVEAL, SLIDE, JUMP_DOWN, FALL_DOWN = range(9)
ACTION_NAMES = ["Step", "JumpForward", "JumpUp", "SpringNext", "SpringNow", "Reveal", "Slide", "JumpDown",
                "FallDown"]
OFFSETS = {
    STEP: [(0, 1), (1, 1)],
    SPRING_NEXT: [(0, 1), (1, 1)],
    JUMP_FORWARD: [(0, 1), (1, 1), (1, 2), (2, 1)],
    JUMP_UP: [(0, 1), (1, 2)],
    SPRING_NOW: [(0, 1)],
    SLIDE: [(1, 0)],
}
TILES_IN_ONE_LANE = 8
MOVING_BEHIND, MOVING_AHEAD = 7, 15


def lane_floor(h, n=TILES_IN_ONE_LANE):
    return int(h / n) * n


class Prepared:
    """What LevelData::Prepare derives, plus the moving blocks' empty flags by beat phase."""

    def __init__(self, level):
        self.level = level
        w, h = level.width, level.height
        g = level.get
        self.empty = [[True] * h for _ in range(w)]
        self.springs = {}
        self.moving = []
        self.start = (0, 0)
        self.ends = set()
        self.end_list = []
        for c in range(w):
            for r in range(h):
                t = g(c, r)
                e = t == EMPTY
                if g(c, r - 1) in (GROW1, GROW2):
                    e = False
                if g(c, r - 2) == GROW2:
                    e = False
                if t in (SHRINK1, SHRINK2):
                    e = True
                if g(c, r + 1) == SHRINK2:
                    e = True
                if t == SPRING:
                    for tr in range(r, h):
                        if g(c + 1, tr) == SPRING_TARGET:
                            self.springs[(c, r)] = (c + 1, tr)
                            break
                if t in (MOVING_FROM_RIGHT, MOVING_FROM_LEFT):
                    self.moving.append((c, r, t))
                if t == GLASS_BREAK:
                    e = True
                if t == START:
                    self.start = (c, r)
                if t == END:
                    self.ends.add((c, r))
                    self.end_list.append((c, r))
                self.empty[c][r] = e
        # Per beat phase (beat index mod 4), the flags the blocks write once they are moving.
        self.overrides = []
        for m in range(4):
            o = {}
            for c, r, t in self.moving:
                if t == MOVING_FROM_RIGHT:
                    left = m in (0, 1)
                    o[(c, r)] = left
                    o[(c - 1, r)] = not left
                else:
                    right = m in (0, 1)
                    o[(c, r)] = right
                    o[(c + 1, r)] = not right
            self.overrides.append(o)

    def is_empty(self, c, r, m):
        o = self.overrides[m].get((c, r))
        if o is not None:
            return o
        if 0 <= c < self.level.width and 0 <= r < self.level.height:
            return self.empty[c][r]
        return True

    def landing_row(self, c, h, m):
        if self.is_empty(c, h, m):
            if h < 0:
                return h
            for r in range(min(h, self.level.height - 1), -1, -1):
                if not self.is_empty(c, r, m):
                    return r
            return -1
        r = h
        while r + 1 < self.level.height and not self.is_empty(c, r + 1, m):
            r += 1
        return r

    def jump_action(self, c, h, m, initial):
        g = self.level.get
        if not self.is_empty(c + 1, h + 1, m):
            return JUMP_UP
        if g(c + 1, h) == SPIKE:
            return JUMP_FORWARD
        t = self.landing_row(c + 1, h, m)
        if t >= h and g(c + 1, t) == SPRING:
            return SPRING_NEXT
        if g(c, h) == TUBE_ENTRANCE:
            return SLIDE
        return STEP if (c, h) == initial else JUMP_FORWARD


class Outcome:
    __slots__ = ("dead", "state", "action", "points", "coins", "hold", "death")

    def __init__(self):
        self.dead = False
        self.state = None
        self.action = None
        self.points = 0
        self.coins = 0
        self.hold = False
        self.death = ""


def pickups_at(level, c, h):
    """The cells whose pickup a ball leaving or passing (c, h) collects."""
    g = level.get
    cells = []
    if g(c, h) not in (SHRINK1, SHRINK2):
        cells.append((c, h))
    if g(c, h - 1) == GROW1:
        cells.append((c, h - 1))
    if g(c, h - 2) == GROW2:
        cells.append((c, h - 2))
    if g(c, h + 1) == SHRINK1:
        cells.append((c, h + 1))
    if g(c, h + 2) == SHRINK2:
        cells.append((c, h + 2))
    return cells


def beat(prep, state, beat_index, tap, initial):
    """One beat from state = (c, h, tc, th, spring_pending, rest_pending). Returns an Outcome."""
    level = prep.level
    c, h, tc, th, spring_pending, rest_pending = state
    m = beat_index % 4
    out = Outcome()
    out.hold = level.get(c, h) == TUBE_ENTRANCE
    if rest_pending:
        # The beat after a lane change: no move, nothing collected.
        out.state = (c, h, tc, th, False, lane_floor(h) != lane_floor(th))
        out.action = None
        return out
    action = prep.jump_action(c, h, m, initial) if tap else STEP
    spring_next = action == SPRING_NEXT
    if spring_pending and not spring_next:
        action = SPRING_NOW
    if prep.ends and (c + 1, h) in prep.ends:
        action = STEP
    cells = [(c, h)] + [(c + dc, h + dh) for dc, dh in OFFSETS[action]]
    lc, lh = cells[-1]
    if action == SPRING_NOW:
        target = prep.springs.get((c, h - 1))
        landing = (lc + 1, target[1] if target else prep.landing_row(lc, lh, m))
    else:
        landing = (lc, prep.landing_row(lc, lh, m))
    cells.append(landing)
    n = len(cells)
    for k in range(1, n - 1):
        if not prep.is_empty(cells[k][0], cells[k][1], m):
            out.dead = True
            out.death = f"{ACTION_NAMES[action]} from ({c}, {h}) blocked at {cells[k]}"
            return out
    if level.get(*landing) == SPIKE:
        out.dead = True
        out.death = f"{ACTION_NAMES[action]} from ({c}, {h}) lands on spikes at {landing}"
        return out
    if landing[1] < 0:
        out.dead = True
        out.death = f"{ACTION_NAMES[action]} from ({c}, {h}) falls out of the course at column {landing[0]}"
        return out
    if action == JUMP_FORWARD and landing[1] < h:
        action = JUMP_DOWN
    elif action == STEP and landing[1] < h:
        action = FALL_DOWN
    collected = pickups_at(level, c, h)
    if action in (JUMP_FORWARD, JUMP_DOWN):
        collected += pickups_at(level, c + 1, h)
    for cell in collected:
        kind = level.pickups.get(cell)
        if kind == POINT:
            out.points += 1
        elif kind == COIN:
            out.coins += 1
    height = landing[1] + (1 if action == SPRING_NEXT else 0)
    out.action = action
    out.state = (landing[0], height, landing[0], landing[1], spring_next,
                 lane_floor(h) != lane_floor(landing[1]))
    return out


class Result:
    def __init__(self):
        self.finished = False
        self.points = -1
        self.coins = 0
        self.taps = []      # beat indices to tap on
        self.holds = []     # beat indices the button must be held through
        self.end = None
        self.beats = 0
        self.path = []
        self.deepest = None  # (column, reason) of the farthest death, for diagnostics


def solve(level, prep=None, start=None, max_beats=None, goals=None):
    """Finds a sequence of taps that reaches an end cell, collecting as many points as it can.

    The search walks every state reachable beat by beat (tap or no tap) and keeps, per state, the
    path with the most points. With `goals`, only those end cells count as reached (the run still
    stops at any end cell). Returns a Result; finished is False when no end can be reached.
    """
    prep = prep or Prepared(level)
    start = start or prep.start
    max_beats = max_beats or 4 * level.width + 16
    init = (start[0], start[1], start[0], start[1], False, False)
    # state -> (points, coins, -taps, back-pointer); more points first, then fewer taps.
    layer = {init: (0, 0, 0, None)}
    history = []
    best = None
    deepest = (-1, "")
    for i in range(max_beats):
        nxt = {}
        for state, (points, coins, taps, back) in layer.items():
            if (state[0], state[1]) in prep.ends:
                if goals is not None and (state[0], state[1]) not in goals:
                    continue
                cand = (points, coins, taps, (i, state, back))
                if best is None or cand[:3] > best[:3]:
                    best = cand
                continue
            for tap in (False, True):
                o = beat(prep, state, i, tap, start)
                if o.dead:
                    if state[0] > deepest[0]:
                        deepest = (state[0], o.death)
                    continue
                if tap and o.action is not None:
                    o_plain = beat(prep, state, i, False, start)
                    if not o_plain.dead and o_plain.state == o.state:
                        continue  # the tap changes nothing
                entry = (points + o.points, coins + o.coins, taps - (1 if tap else 0), (i, state, back, tap, o.hold))
                old = nxt.get(o.state)
                if old is None or entry[:3] > old[:3]:
                    nxt[o.state] = entry
        layer = nxt
        if not layer:
            break
    result = Result()
    result.deepest = deepest
    if best is None:
        return result
    result.finished = True
    result.points, result.coins = best[0], best[1]
    node = best[3]
    result.end = (node[1][0], node[1][1])
    result.beats = node[0]
    # Walk the back-pointers.
    back = node[2]
    steps = []
    while back is not None:
        steps.append(back)
        back = back[2]
    for i, state, _, tap, hold in reversed(steps):
        if tap:
            result.taps.append(i)
        if hold:
            result.holds.append(i)
        result.path.append((state[0], state[1]))
    return result
