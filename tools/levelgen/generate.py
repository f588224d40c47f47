#!/usr/bin/env python3
"""Generates the game's shipped levels: the stage packs, the tutorial sections and the daily
challenge's section levels, each checked against the jump rules before it is written.

    tools/levelgen/generate.py            write assets/LevelSaveFiles and the registries' lists
    tools/levelgen/generate.py --check    only check that the committed files are what it makes

A stage must be finishable from its start and from each of its checkpoints, each of its end cells
must be reachable, and its best run must reach the three-star points. A section must be
finishable wherever the daily course puts it (every beat phase of the moving blocks). The taps
of one winning run per level go to tools/levelgen/solutions.json.
"""

import argparse
import json
import os
import sys
from collections import OrderedDict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import design  # noqa: E402
from model import Level, MOVING_FROM_LEFT, MOVING_FROM_RIGHT, CHAR_OF  # noqa: E402
from rules import Prepared, solve  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LEVELS = os.path.join(ROOT, "assets", "LevelSaveFiles")
REGISTRIES = os.path.join(ROOT, "assets", "registries")
SOLUTIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "solutions.json")

PACKS = 3
STAGES_IN_PACK = 9
TUTORIALS = (1, 2, 3, 4)
SECTIONS_PER_LIST = 8
THREE_STARS = 50


class Unfinishable(Exception):
    pass


def check_course(name, level, need_points=0):
    prep = Prepared(level)
    # Moving blocks must not share the cells they write.
    touched = {}
    for c, r, t in prep.moving:
        for cell in ((c, r), (c - 1, r) if t == MOVING_FROM_RIGHT else (c + 1, r)):
            if cell in touched:
                raise Unfinishable(f"{name}: moving blocks share cell {cell}")
            touched[cell] = True
    best = solve(level, prep)
    if not best.finished:
        raise Unfinishable(f"{name}: no way to the end; farthest death: {best.deepest}")
    for end in prep.end_list:
        r = solve(level, prep, goals={end})
        if not r.finished:
            raise Unfinishable(f"{name}: end {end} can't be reached; farthest death: {r.deepest}")
    for cp in level.checkpoints:
        r = solve(level, prep, start=cp)
        if not r.finished:
            raise Unfinishable(f"{name}: no way to the end from checkpoint {cp}; farthest death: {r.deepest}")
    if best.points < need_points:
        raise Unfinishable(f"{name}: the best run collects {best.points} points, fewer than {need_points}")
    return best


def check_section(name, level):
    best = check_course(name, level)
    for extra in range(4):
        course = design.block(5 + extra, end=False)
        course = design.join(course, level, keep_end=False)
        course = design.join(course, design.block(5, end=True), keep_end=True)
        r = solve(course)
        if not r.finished:
            raise Unfinishable(f"{name}: can't be crossed in a daily course after {5 + extra} columns; "
                               f"farthest death: {r.deepest}")
    return best


def features(level):
    used = set()
    for col in level.cells:
        used.update(col)
    return "".join(sorted(CHAR_OF[t] for t in used))


def build_all(log):
    out = OrderedDict()  # name -> (level, result)
    for pack in range(1, PACKS + 1):
        for number in range(1, STAGES_IN_PACK + 1):
            name = f"brq{pack}_{number:03d}"
            for attempt in range(80):
                level, _ = design.stage(pack, number, pack * 10007 + number * 101 + attempt * 7919)
                try:
                    result = check_course(name, level, THREE_STARS)
                    break
                except Unfinishable as e:
                    log(f"  redrawing {name}: {e}")
            else:
                raise SystemExit(f"{name}: no layout passed its checks")
            out[name] = (level, result)
    for section in TUTORIALS:
        name = f"tutorial{section}"
        level = design.tutorial(section)
        out[name] = (level, check_course(name, level))
    for difficulty in ("easy", "medium", "hard"):
        found = 0
        index = 0
        while found < SECTIONS_PER_LIST:
            index += 1
            if index > 200:
                raise SystemExit(f"not enough {difficulty} sections pass their checks")
            name = f"section_{difficulty}_{found + 1:02d}"
            level = design.section(difficulty, index)
            try:
                out[name] = (level, check_section(name, level))
                found += 1
            except Unfinishable as e:
                log(f"  skipping a {difficulty} section: {e}")
    return out


def registries(names):
    with open(os.path.join(REGISTRIES, "database.json")) as f:
        database = json.load(f, object_pairs_hook=OrderedDict)
    database["levelPacks"] = [
        OrderedDict([("packName", f"Pack {p}"),
                     ("levelResources", [f"brq{p}_{n:03d}" for n in range(1, STAGES_IN_PACK + 1)])])
        for p in range(1, PACKS + 1)]
    sections = OrderedDict(
        (f"{d}Sections", [n for n in names if n.startswith(f"section_{d}_")]) for d in ("easy", "medium", "hard"))
    return database, sections


def dump_json(obj):
    return json.dumps(obj, indent=2) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    log = print if args.verbose else (lambda *_: None)

    built = build_all(log)
    database, sections = registries(built.keys())
    files = OrderedDict()
    solutions = OrderedDict()
    for name, (level, result) in built.items():
        files[os.path.join(LEVELS, name + ".txt")] = level.serialize()
        solutions[name] = OrderedDict([("end", list(result.end)), ("beats", result.beats), ("points", result.points),
                                       ("coins", result.coins), ("taps", result.taps), ("holds", result.holds)])
        print(f"{name:20s} {level.width:4d} x {level.height:2d}  points {result.points:3d}  coins {result.coins}  "
              f"taps {len(result.taps):3d}  tiles {features(level)}")
    files[os.path.join(REGISTRIES, "database.json")] = dump_json(database).encode()
    files[os.path.join(REGISTRIES, "sections.json")] = dump_json(sections).encode()
    files[SOLUTIONS] = dump_json(solutions).encode()

    if args.check:
        stale = [p for p, data in files.items() if not os.path.exists(p) or open(p, "rb").read() != data]
        extra = sorted(set(os.listdir(LEVELS)) - {os.path.basename(p) for p in files if p.startswith(LEVELS)})
        for p in stale:
            print("out of date:", os.path.relpath(p, ROOT))
        for p in extra:
            print("not generated:", p)
        return 1 if stale or extra else 0
    os.makedirs(LEVELS, exist_ok=True)
    for p, data in files.items():
        with open(p, "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
