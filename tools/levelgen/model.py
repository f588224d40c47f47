"""The level model and file format, as the game reads them.

A level is a grid of tile codes, column by column, with pickups and checkpoint values. The
file is compact JSON with a UTF-8 byte-order mark; the layout here matches the game's writer
byte for byte, so a file the game reads and writes back is unchanged.
"""

import json

EMPTY, BASIC, START, END, SPIKE, CEILING_SPIKE, SPRING, SPRING_TARGET = range(8)
MOVING_FROM_RIGHT, MOVING_FROM_LEFT, GROW1, SHRINK1, GROW2, SHRINK2 = range(8, 14)
GLASS_BREAK, GLASS_SAFE, CHECKPOINT, TUBE_ENTRANCE, TUBE = range(14, 19)
POINT, COIN = 0, 1

# One character per tile type, for drawings in the designs and for debugging output.
CHARS = {
    '.': EMPTY, '#': BASIC, 'S': START, 'E': END, '^': SPIKE, 'v': CEILING_SPIKE, 's': SPRING,
    't': SPRING_TARGET, '<': MOVING_FROM_RIGHT, '>': MOVING_FROM_LEFT, 'g': GROW1, 'k': SHRINK1,
    'G': GROW2, 'K': SHRINK2, 'x': GLASS_BREAK, 'o': GLASS_SAFE, 'c': CHECKPOINT,
    'u': TUBE_ENTRANCE, '=': TUBE,
}
CHAR_OF = {v: k for k, v in CHARS.items()}
BOM = b"\xef\xbb\xbf"


class Level:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.cells = [[EMPTY] * height for _ in range(width)]
        self.pickups = {}      # (c, r) -> POINT or COIN
        self.checkpoints = {}  # (c, r) -> value, in insertion order

    def get(self, c, r):
        if 0 <= c < self.width and 0 <= r < self.height:
            return self.cells[c][r]
        return EMPTY

    def set(self, c, r, t):
        if not (0 <= c < self.width and 0 <= r < self.height):
            raise ValueError(f"cell ({c}, {r}) outside {self.width} x {self.height}")
        self.cells[c][r] = t

    def serialize(self):
        tiles = "".join(f"{self.cells[c][r]:02d}" for c in range(self.width) for r in range(self.height))
        pickups = []
        previous = None
        for c in range(self.width):
            for r in range(self.height):
                if (c, r) in self.pickups:
                    linear = c * self.height + r
                    pickups.append(f"{linear - previous if previous is not None else linear}:{self.pickups[(c, r)]},")
                    previous = linear
        if self.checkpoints:
            cps = "[" + ",".join(
                f'{{"Key":{{"index":{c},"height":{r}}},"Value":{v}}}' for (c, r), v in self.checkpoints.items()) + "]"
        else:
            cps = "{}"
        text = (f'{{"property":{{"width":{self.width},"height":{self.height},"checksum":0}},'
                f'"tiles":{json.dumps(tiles)},"pickups":{json.dumps("".join(pickups))},"checkpointValues":{cps}}}')
        return BOM + text.encode("utf-8")

    @staticmethod
    def parse(data):
        if data.startswith(BOM):
            data = data[len(BOM):]
        obj = json.loads(data.decode("utf-8"))
        level = Level(obj["property"]["width"], obj["property"]["height"])
        tiles = obj["tiles"]
        for c in range(level.width):
            for r in range(level.height):
                level.cells[c][r] = int(tiles[2 * (c * level.height + r):2 * (c * level.height + r) + 2])
        linear = 0
        for piece in obj["pickups"].split(","):
            if ":" in piece:
                delta, kind = piece.split(":")[:2]
                linear += int(delta)
                level.pickups[(linear // level.height, linear % level.height)] = int(kind)
        cps = obj.get("checkpointValues", {})
        if isinstance(cps, list):
            for entry in cps:
                level.checkpoints[(entry["Key"]["index"], entry["Key"]["height"])] = entry["Value"]
        return level

    def draw(self, rows=None):
        rows = range(self.height - 1, -1, -1) if rows is None else rows
        out = []
        for r in rows:
            line = "".join(("*" if (c, r) in self.pickups and self.cells[c][r] == EMPTY else CHAR_OF[self.cells[c][r]])
                           for c in range(self.width))
            out.append(f"{r:3d} {line}")
        return "\n".join(out)
