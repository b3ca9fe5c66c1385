#!/usr/bin/env python3
"""Writes the runner's level templates, content/levels/LevelRunMode/LevelRunMode_1..29.json.

Each level is a straight run on one floor: walls to vault and wood bars to slide under, coins and
the odd diamond between them, the places of the later traps, and the finish gate. The levels get
longer and their obstacles closer and more mixed along the counter. The output is committed; run
this again after changing the rules below (it is deterministic).
"""
import json
import os
import random

LEVELS = 29
OUT = os.path.join(os.path.dirname(__file__), "..", "content", "levels", "LevelRunMode")
FIRST_OBSTACLE = 16.0
CHASER = {"spawn": -8.5, "move": -3.0}
HAZARDS = ["knife", "flame", "axe", "laser", "rocket", "bomb"]


def level(n):
    rng = random.Random(1000 + n)
    finish = 70.0 + 9.0 * (n - 1)
    widest = 18.0 - 10.0 * (n - 1) / (LEVELS - 1)   # 18 on the first level, 8 on the last
    narrowest = max(7.0, widest - 4.0)
    obstacles, x = [], FIRST_OBSTACLE
    while x <= finish - 8:
        if n == 1:
            kind = "wall" if len(obstacles) % 2 == 0 else "woodbar"
        else:
            kind = rng.choice(["wall", "woodbar"] if n > 3 else ["wall", "wall", "woodbar"])
        obstacles.append({"kind": kind, "x": round(x, 1)})
        # From the fourth level on, every fifth gap is long enough for a trap in its middle.
        trap_gap = n >= 4 and len(obstacles) % 5 == 2
        x += 15.0 if trap_gap else rng.uniform(narrowest, widest) if n > 1 else widest
    pickups, hazards = [], []
    edges = [4.0] + [o["x"] for o in obstacles] + [finish]
    traps_wanted = 0 if n < 4 else 1 + n // 6
    for i in range(len(edges) - 1):
        start, end = edges[i] + 1.8, edges[i + 1] - 1.8
        gap = end - start
        if gap < 2:
            continue
        if traps_wanted and gap >= 10:
            hazards.append({"kind": HAZARDS[len(hazards) % len(HAZARDS)], "x": round((start + end) / 2, 1)})
            traps_wanted -= 1
            end = start + gap / 3  # the coins keep to the first third, clear of the trap
        count = min(5, int((end - start) / 1.2))
        for k in range(count):
            pickups.append({"kind": "coin", "x": round(start + 1.2 * k, 1), "y": 0.6})
        if i % 4 == 2 and end - start > 3:
            pickups.append({"kind": "diamond", "x": round(end - 0.5, 1), "y": 0.6})
    return {
        "number": n,
        "finish": finish,
        "ground": [-30, finish + 30],
        "chaser": CHASER,
        "obstacles": obstacles,
        "pickups": pickups,
        "hazards": hazards,
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, LEVELS + 1):
        path = os.path.join(OUT, "LevelRunMode_%d.json" % n)
        with open(path, "w") as f:
            json.dump(level(n), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
