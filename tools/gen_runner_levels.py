#!/usr/bin/env python3
"""Writes the runner's level templates, content/levels/LevelRunMode/LevelRunMode_1..29.json.

Each level is a straight run on one floor: walls to vault and wood bars to slide under, coins and
the odd diamond between them, hazards, and the finish gate. The levels get longer and their
obstacles closer and more mixed along the counter; the early ones teach one hazard at a time and
the later ones combine them. The output is committed; run
this again after changing the rules below (it is deterministic).
"""
import json
import os
import random

LEVELS = 29
OUT = os.path.join(os.path.dirname(__file__), "..", "content", "levels", "LevelRunMode")
FIRST_OBSTACLE = 16.0
CHASER = {"spawn": -8.5, "move": -3.0}
# Each hazard kind and how far it reaches before and after its place (the runner wakes it that
# far ahead; a launcher fires and its shot flies that far on). Kept equal to
# RunModeHazardTemplates::ReachOf, which the content check applies.
REACH = {
    "knife": (4.5, 1), "flame": (3, 2), "axe": (12, 2), "laser": (6, 1), "laser_sweep": (16, 1),
    "rocket": (1, 20), "boomerang": (1, 42), "thrower": (16, 17), "bomb": (3, 2),
}
CLEARANCE = 3.0   # room between a hazard's reach and the next thing
# The levels that teach a kind, one at a time, with an earlier kind beside the flame and the
# axe so that no level's danger hangs on the flame's timing alone.
TEACH = {
    2: ["knife"], 3: ["laser"], 4: ["knife", "flame"], 5: ["axe", "laser"], 6: ["rocket"], 7: ["bomb"],
    8: ["boomerang"], 9: ["thrower"], 10: ["laser_sweep"],
}
KINDS = list(REACH)


def hazard_plan(n, rng):
    if n in TEACH:
        return list(TEACH[n])
    if n < 2:
        return []
    count = 2 + (n - 11) // 4
    plan = [rng.choice([k for k in KINDS if k != "flame"])]
    plan += [rng.choice(KINDS) for _ in range(count - 1)]
    rng.shuffle(plan)
    return plan


def level(n):
    rng = random.Random(1000 + n)
    finish = 70.0 + 9.0 * (n - 1)
    widest = 18.0 - 10.0 * (n - 1) / (LEVELS - 1)   # 18 on the first level, 8 on the last
    narrowest = max(7.0, widest - 4.0)
    plan = hazard_plan(n, rng)
    # Room the hazards take, shared out along the level between runs of obstacles.
    room = sum(REACH[k][0] + REACH[k][1] + 2 * CLEARANCE + 1 for k in plan)
    runs = len(plan) + 1
    obstacle_room = max(0.0, finish - 8 - FIRST_OBSTACLE - room)
    obstacles, hazards, blocked, x = [], [], [], FIRST_OBSTACLE
    for run in range(runs):
        run_end = x + obstacle_room / runs
        while x <= min(run_end, finish - 8):
            if n == 1:
                kind = "wall" if len(obstacles) % 2 == 0 else "woodbar"
            else:
                kind = rng.choice(["wall", "woodbar"] if n > 3 else ["wall", "wall", "woodbar"])
            obstacles.append({"kind": kind, "x": round(x, 1)})
            x += rng.uniform(narrowest, widest) if n > 1 else widest
        if run < len(plan):
            kind = plan[run]
            before, after = REACH[kind]
            hx = x - 6.0 + CLEARANCE + before + 1   # x is a gap past the last obstacle
            hx = max(hx, FIRST_OBSTACLE + before)
            if hx + after + 2 > finish:
                continue
            hazards.append({"kind": kind, "x": round(hx, 1)})
            blocked.append((hx - before, hx + after))
            x = hx + after + CLEARANCE + 0.5
    pickups = []
    edges = [4.0] + [o["x"] for o in obstacles] + [finish]
    for i in range(len(edges) - 1):
        start, end = edges[i] + 1.8, edges[i + 1] - 1.8
        for lo, hi in blocked:   # the coins keep clear of the hazards' reach
            if lo < end and hi > start:
                end = min(end, lo - 0.5)
        count = min(5, int((end - start) / 1.2))
        for k in range(max(0, count)):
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
