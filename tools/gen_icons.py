#!/usr/bin/env python3
"""Writes the pictogram sprites of content/sprites.json as layered sprites: the skin and pet
thumbnails (Icons/Skin_*, Icons/Pet_*, drawn from the figures' own skeletons, so a thumbnail
shows the figure the preview shows), the skin prize icon, the skills' icons with their greyed
_Off twins, the task icons (Tasks/*, blue while to do, green with a check mark once done), and
the key nights' toys (KeyItems/*: each of the six parts alone, its white
silhouette for a part still to find, and the whole toy). Run from the repository root after tools/gen_skeletons.py:
python3 tools/gen_icons.py"""
import json
import math
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "content")
SPRITES = os.path.join(ROOT, "sprites.json")
SIZE = 128     # thumbnail pixels
MARGIN = 8     # pixels kept clear around the figure
SKIPPED = {"item", "tear"}  # held items and passing effects are not the figure
OUTLINE = "#0B0E18"


def load(path):
    with open(os.path.join(ROOT, "skeletons", path + ".json")) as f:
        return json.load(f)


def bone_origins(rig):
    """Each bone's rest position in the figure (bones carry no rest turn in these rigs)."""
    at = {}
    for bone in rig["bones"]:
        px, py = at.get(bone.get("parent"), (0.0, 0.0))
        at[bone["name"]] = (px + bone.get("x", 0.0), py + bone.get("y", 0.0))
    return at


def sprite_table():
    with open(SPRITES) as f:
        return json.load(f)["sprites"]


def shapes(rig, skin, table):
    """The figure's attachments in draw order as (sprite entry, centre, size, rotation, colour)."""
    chosen = {}
    for name in ("default", skin):
        for s in rig["skins"]:
            if s["name"] == name:
                for a in s["attachments"]:
                    chosen[a["slot"]] = a
    origins = bone_origins(rig)
    out = []
    for slot in rig["slots"]:
        a = chosen.get(slot["name"])
        if a is None or slot["name"] in SKIPPED:
            continue
        bx, by = origins[slot["bone"]]
        out.append((table[a["sprite"]], (bx + a["x"], by + a["y"]), (a["width"], a["height"]),
                    a.get("rotation", 0), a.get("color", "#FFFFFF")))
    return out


def layers(parts, margin=MARGIN):
    """The parts fitted into the thumbnail's square, as sprite layers."""
    xs, ys = [], []
    for _, (cx, cy), (w, h), rot, _ in parts:
        r = math.radians(rot)
        ex = abs(w / 2 * math.cos(r)) + abs(h / 2 * math.sin(r))
        ey = abs(w / 2 * math.sin(r)) + abs(h / 2 * math.cos(r))
        xs += [cx - ex, cx + ex]
        ys += [cy - ey, cy + ey]
    span = max(max(xs) - min(xs), max(ys) - min(ys))
    scale = (SIZE - 2 * margin) / span
    mx, my = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    out = []
    for entry, (cx, cy), (w, h), rot, color in parts:
        sw, sh = entry["size"]
        pw, ph = w * scale, h * scale
        k = min(pw / sw, ph / sh)
        layer = {"shape": entry["shape"], "at": [round(SIZE / 2 + (cx - mx) * scale, 1), round(SIZE / 2 + (cy - my) * scale, 1)],
                 "size": [round(pw, 1), round(ph, 1)], "color": color}
        if rot:
            layer["rotation"] = rot
        for key in ("radius", "thickness"):
            if key in entry:
                layer[key] = round(entry[key] * k, 1)
        if "outline" in entry:
            layer["outline"] = {"width": max(3.0, round(entry["outline"]["width"] * k, 1)), "color": entry["outline"]["color"]}
        out.append(layer)
    return out


def entry(parts):
    return {"size": [SIZE, SIZE], "layers": layers(parts)}


def recolour(parts, colours):
    return [(e, c, s, r, colours.get(col, col)) for e, c, s, r, col in parts]


def parse(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))


def grey(h):
    """A skill that is not on: its colours as greys, a little dimmer."""
    r, g, b = parse(h)
    v = int(round((0.3 * r + 0.59 * g + 0.11 * b) * 0.8 + 30))
    return "#%02X%02X%02X" % (v, v, v) + h[7:]


def greyed(sprite):
    out = json.loads(json.dumps(sprite))
    for layer in out["layers"]:
        layer["color"] = grey(layer["color"])
        if "outline" in layer:
            layer["outline"]["color"] = grey(layer["outline"]["color"])
    return out


# Pictogram pieces in the 128-pixel box, y up.
def badge(color):
    return [{"shape": "Circle", "size": [120, 120], "color": color, "outline": {"width": 8, "color": OUTLINE}}]


def shape(kind, at, size, color, rotation=0, **extra):
    layer = {"shape": kind, "at": list(at), "size": list(size), "color": color}
    if rotation:
        layer["rotation"] = rotation
    layer.update(extra)
    return layer


def outlined(parts, width=6):
    """Parts drawn as one figure: a grown dark copy of each under them all."""
    under = [dict(p, color=OUTLINE, grow=width) for p in parts]
    return under + parts


def stroke(points, width, color):
    """A line through the points with round ends and joints, as rounded bars."""
    bars = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        bars.append(shape("RoundedRectangle", ((x0 + x1) / 2, (y0 + y1) / 2), (length + width, width), color,
                          round(math.degrees(math.atan2(y1 - y0, x1 - x0)), 1), radius=width / 2))
    return bars


def arc(cx, cy, r, a0, a1, steps):
    return [(round(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)), 1),
             round(cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps)), 1)) for i in range(steps + 1)]


WHITE = "#F4F6FA"


def bounds(parts):
    xs, ys = [], []
    for p in parts:
        r = math.radians(p.get("rotation", 0))
        w, h = p["size"][0] / 2 + p.get("grow", 0), p["size"][1] / 2 + p.get("grow", 0)
        ex, ey = abs(w * math.cos(r)) + abs(h * math.sin(r)), abs(w * math.sin(r)) + abs(h * math.cos(r))
        xs += [p["at"][0] - ex, p["at"][0] + ex]
        ys += [p["at"][1] - ey, p["at"][1] + ey]
    return min(xs), min(ys), max(xs), max(ys)


def fitted(parts, margin=MARGIN):
    """Layers moved and scaled to fill the box."""
    x0, y0, x1, y1 = bounds(parts)
    k = (SIZE - 2 * margin) / max(x1 - x0, y1 - y0)
    out = []
    for p in parts:
        q = dict(p)
        q["at"] = [round(SIZE / 2 + (p["at"][0] - (x0 + x1) / 2) * k, 1), round(SIZE / 2 + (p["at"][1] - (y0 + y1) / 2) * k, 1)]
        q["size"] = [round(p["size"][0] * k, 1), round(p["size"][1] * k, 1)]
        for key in ("radius", "thickness", "grow"):
            if key in p:
                q[key] = round(p[key] * k, 1)
        out.append(q)
    return out


def whitened(parts):
    return [p if p["color"] == OUTLINE else dict(p, color="#FFFFFF") for p in parts]


def capsule(at, size, color, rotation=0):
    return shape("RoundedRectangle", at, size, color, rotation, radius=min(size) / 2)


def dot(at, d, color=OUTLINE):
    return shape("Circle", at, (d, d), color)


def toys():
    """Each toy's six parts in one 128-pixel box, assembled."""
    brown, dark, pale = "#C8845A", "#8C5C3F", "#E8C9A0"
    steel, deep, red, gold = "#9EC3E6", "#5E7E9E", "#E8574F", "#F6C445"
    lilac, plum = "#C9B8F0", "#8E7BC0"
    return {
        "Teddy": [
            outlined([dot((44, 108), 18, dark), dot((84, 108), 18, dark), shape("Circle", (64, 90), (46, 40), brown)], 4) +
            [shape("Circle", (64, 83), (20, 15), pale), dot((64, 86), 7), dot((55, 95), 6), dot((73, 95), 6)],
            outlined([shape("Circle", (64, 52), (42, 46), brown)], 4) + [shape("Circle", (64, 49), (24, 26), pale)],
            outlined([capsule((38, 60), (14, 32), dark, -35)], 4),
            outlined([capsule((90, 60), (14, 32), dark, 35)], 4),
            outlined([capsule((50, 24), (17, 24), dark)], 4),
            outlined([capsule((78, 24), (17, 24), dark)], 4),
        ],
        "Robot": [
            outlined([shape("Rectangle", (64, 112), (4, 10), deep), dot((64, 118), 8, red),
                      shape("RoundedRectangle", (64, 92), (42, 30), steel, radius=6)], 4) +
            [dot((55, 93), 8, "#3FA7D6"), dot((73, 93), 8, "#3FA7D6")],
            outlined([shape("RoundedRectangle", (64, 57), (50, 38), steel, radius=4)], 4) +
            [shape("Rectangle", (64, 57), (22, 14), deep), dot((58, 57), 5, red), dot((70, 57), 5, gold)],
            outlined([capsule((31, 58), (12, 34), deep)], 4),
            outlined([capsule((97, 58), (12, 34), deep)], 4),
            outlined([shape("Rectangle", (53, 26), (14, 26), deep)], 4),
            outlined([shape("Rectangle", (75, 26), (14, 26), deep)], 4),
        ],
        "Rocket": [
            outlined([shape("Triangle", (64, 106), (34, 28), red)], 4),
            outlined([shape("RoundedRectangle", (64, 70), (34, 48), WHITE, radius=6)], 4),
            [shape("Ring", (64, 76), (22, 22), "#3A4260", thickness=4), dot((64, 76), 15, "#3FA7D6")],
            outlined([shape("Triangle", (42, 44), (18, 28), red)], 4),
            outlined([shape("Triangle", (86, 44), (18, 28), red)], 4),
            outlined([shape("Triangle", (64, 30), (22, 24), gold, 180)], 4) + [shape("Triangle", (64, 34), (10, 12), WHITE, 180)],
        ],
        "Castle": [
            outlined([shape("Rectangle", (34, 58), (22, 56), lilac)], 4) + [shape("Rectangle", (34, 64), (6, 10), OUTLINE)],
            outlined([shape("Rectangle", (94, 58), (22, 56), lilac)], 4) + [shape("Rectangle", (94, 64), (6, 10), OUTLINE)],
            outlined([shape("Rectangle", (64, 48), (38, 36), lilac), shape("Rectangle", (52, 70), (8, 8), lilac),
                      shape("Rectangle", (64, 70), (8, 8), lilac), shape("Rectangle", (76, 70), (8, 8), lilac)], 4) +
            [shape("RoundedRectangle", (64, 40), (14, 20), "#8A6A3A", radius=6)],
            outlined([shape("Triangle", (34, 98), (30, 26), plum)], 4),
            outlined([shape("Triangle", (94, 98), (30, 26), plum)], 4),
            outlined([shape("Rectangle", (60, 92), (3, 30), OUTLINE), shape("Triangle", (70, 100), (14, 18), red, -90)], 2),
        ],
    }


def task_pictures():
    """Each task's pictogram, white on the badge."""
    grey, darkgrey, red, yellow, blue, green = "#B8BECC", "#3A3F4C", "#E8574F", "#F6C445", "#3FA7D6", "#5CC46A"
    box, jug = "#C8A060", "#9ED8F0"
    teddy_head = toys()["Teddy"][0]
    wifi = []
    for r in (16, 30, 44):
        wifi += stroke(arc(64, 40, r, 45, 135, 4), 9, WHITE)
    return {
        "Beverage": outlined([shape("RoundedRectangle", (58, 58), (38, 46), WHITE, radius=6),
                              shape("Ring", (80, 62), (24, 26), WHITE, thickness=7)], 4) +
            [shape("Rectangle", (58, 72), (30, 8), "#8A5A38")],
        "Camera": outlined([shape("Rectangle", (48, 84), (18, 10), WHITE),
                            shape("RoundedRectangle", (64, 62), (68, 44), WHITE, radius=8)], 4) +
            [dot((64, 62), 28, OUTLINE), dot((64, 62), 18, blue)],
        "CameraTivi": outlined(stroke([(58, 88), (46, 104)], 5, WHITE) + stroke([(70, 88), (82, 104)], 5, WHITE) +
                               [shape("RoundedRectangle", (64, 60), (74, 54), WHITE, radius=8)], 4) +
            [shape("RoundedRectangle", (64, 60), (56, 38), darkgrey, radius=4)],
        "ChangeTemperature": outlined([capsule((64, 74), (20, 58), WHITE), dot((64, 42), 32, WHITE)], 4) +
            [capsule((64, 62), (8, 40), red), dot((64, 42), 20, red)],
        "CharcoalDisc": outlined([dot((64, 64), 72, darkgrey)], 4) +
            [shape("Ring", (64, 64), (52, 52), "#5E6271", thickness=4), dot((64, 64), 16, WHITE)],
        "CloseBox": outlined([shape("Rectangle", (64, 54), (62, 46), box),
                              shape("Rectangle", (64, 82), (70, 14), box)], 4) +
            [shape("Rectangle", (64, 64), (12, 50), "#E8D8A8")],
        "ConveyorBelt": outlined([shape("Rectangle", (64, 76), (30, 26), box),
                                  capsule((64, 50), (86, 24), grey)], 4) +
            [dot((40, 50), 10, darkgrey), dot((64, 50), 10, darkgrey), dot((88, 50), 10, darkgrey)],
        "EmptyGarbage": outlined([shape("Rectangle", (64, 100), (18, 8), grey), shape("Rectangle", (64, 90), (58, 10), grey),
                                  shape("RoundedRectangle", (64, 54), (48, 58), grey, radius=6)], 4) +
            [shape("Rectangle", (52, 54), (5, 42), darkgrey), shape("Rectangle", (64, 54), (5, 42), darkgrey),
             shape("Rectangle", (76, 54), (5, 42), darkgrey)],
        "FindBear": [dict(p, at=[p["at"][0], p["at"][1] - 26]) for p in teddy_head],
        "MemoryButton": outlined([shape("RoundedRectangle", (64, 44), (78, 20), grey, radius=6),
                                  shape("Circle", (64, 62), (56, 40), red)], 4) + [dot((56, 68), 10, "#F4A09A")],
        "Memory2Button": outlined([shape("RoundedRectangle", (64, 44), (90, 20), grey, radius=6),
                                   shape("Circle", (44, 60), (36, 30), red), shape("Circle", (84, 60), (36, 30), green)], 4),
        "MonitorTree": outlined([shape("Rectangle", (64, 36), (36, 8), grey), shape("Rectangle", (64, 44), (10, 14), grey),
                                 shape("RoundedRectangle", (64, 72), (76, 50), grey, radius=6)], 4) +
            [shape("Rectangle", (64, 72), (62, 38), darkgrey), shape("Triangle", (64, 76), (28, 26), green),
             shape("Rectangle", (64, 60), (5, 8), "#8A5A38")],
        "PianoMemory": outlined([shape("Rectangle", (64, 62), (80, 56), WHITE)], 4) +
            [shape("Rectangle", (x, 62), (3, 56), OUTLINE) for x in (44, 64, 84)] +
            [shape("Rectangle", (x, 76), (10, 28), OUTLINE) for x in (44, 64, 84)],
        "PutBox": outlined([shape("Rectangle", (64, 44), (56, 40), box),
                            shape("Arrow", (64, 88), (30, 30), WHITE, 180)], 4) +
            [shape("Rectangle", (64, 54), (56, 6), "#A5803A")],
        "RebootWifi": outlined(wifi + [dot((64, 40), 14, WHITE)], 4),
        "ReplaceWaterJug": outlined([shape("Rectangle", (64, 96), (20, 14), jug),
                                     shape("RoundedRectangle", (64, 58), (50, 64), jug, radius=16)], 4) +
            [shape("RoundedRectangle", (64, 50), (40, 36), blue, radius=12)],
        "UploadFile": outlined([shape("RoundedRectangle", (64, 62), (56, 72), WHITE, radius=6)], 4) +
            [shape("Arrow", (64, 62), (30, 40), blue)],
        "WashingMachine": outlined([shape("RoundedRectangle", (64, 62), (66, 74), WHITE, radius=6)], 4) +
            [shape("Rectangle", (64, 88), (66, 3), OUTLINE), dot((48, 94), 6, OUTLINE), dot((60, 94), 6, OUTLINE),
             shape("Ring", (64, 56), (42, 42), darkgrey, thickness=6), dot((64, 56), 30, jug)],
        "Wiring": outlined(stroke([(32, 88), (64, 88), (96, 40)], 8, red) + stroke([(32, 64), (96, 88)], 8, yellow) +
                           stroke([(32, 40), (64, 40), (96, 64)], 8, blue), 3),
    }


def check_mark():
    return outlined([dot((100, 30), 36, "#2E8A3E")], 3) + stroke([(88, 32), (96, 24), (110, 40)], 7, WHITE)


def task_icons():
    out = {}
    for task, picture in task_pictures().items():
        out["Tasks/" + task] = {"size": [SIZE, SIZE], "layers": badge("#3FA7D6") + picture}
        out["Tasks/" + task + "_Done"] = {"size": [SIZE, SIZE], "layers": badge("#5CC46A") + picture + check_mark()}
    return out


def key_items():
    out = {}
    for toy, parts in toys().items():
        for i, part in enumerate(parts):
            out["KeyItems/%s_%d" % (toy, i)] = {"size": [SIZE, SIZE], "layers": fitted(part, 14)}
            out["KeyItems/%s_%d_White" % (toy, i)] = {"size": [SIZE, SIZE], "layers": whitened(fitted(part, 14))}
        whole = [p for part in parts for p in part]
        out["KeyItems/%s_Win" % toy] = {"size": [SIZE, SIZE], "layers": [
            shape("Circle", (64, 64), (124, 124), "#F6C44540", outline={"width": 6, "color": "#F6C445"})] + fitted(whole, 10)}
    return out


def skill_icons(table):
    straw = load("Crew/Straw")
    doll = recolour(shapes(straw, "Char/B0", table), {"#E8574F": "#D9B45A", "#9E3B36": "#A5803A"})
    icons = {
        # A lightning bolt.
        "BoostSpeed": badge("#3FA7D6") + outlined(stroke([(82, 108), (52, 66), (80, 64), (46, 20)], 16, WHITE)),
        # A folded map with a pin.
        "ShowMap": badge("#5CC46A") + outlined([shape("Rectangle", (64, 60), (80, 62), "#F2E6C2")]) + [
            shape("Rectangle", (51, 60), (3, 62), "#B9A77A"), shape("Rectangle", (77, 60), (3, 62), "#B9A77A")] +
            outlined([shape("Triangle", (70, 72), (20, 24), "#E8574F", 180),
                      shape("Circle", (70, 86), (26, 26), "#E8574F")], 4) + [
            shape("Circle", (70, 86), (10, 10), WHITE)],
        # A clock.
        "MoreTime": badge("#F6C445") + outlined([shape("Rectangle", (64, 103), (18, 12), WHITE),
                                                 shape("Circle", (64, 60), (72, 72), WHITE)]) +
            stroke([(64, 60), (64, 86)], 8, OUTLINE) + stroke([(64, 60), (82, 60)], 8, OUTLINE),
        # A shield with a band.
        "Shield": badge("#8A90A6") + outlined([shape("RoundedRectangle", (64, 90), (64, 26), "#3F7FE0", radius=4),
                                               shape("Circle", (64, 64), (64, 74), "#3F7FE0")]) + [
            shape("Rectangle", (64, 66), (12, 68), WHITE)],
        # A horseshoe magnet.
        "Magnet": badge("#5A6690") + outlined(stroke([(44, 98), (44, 60)] + arc(64, 60, 20, 180, 360, 6)[1:-1] +
                                                     [(84, 60), (84, 98)], 18, "#E8574F")) + [
            shape("Rectangle", (44, 94), (18, 14), WHITE), shape("Rectangle", (84, 94), (18, 14), WHITE)],
        # The crew's straw doll.
        "DropStraw": badge("#8A6A3A") + layers(doll, margin=24),
    }
    out = {}
    for name, parts in icons.items():
        out["Skills/" + name] = {"size": [SIZE, SIZE], "layers": parts}
        out["Skills/" + name + "_Off"] = greyed(out["Skills/" + name])
    return out


def thumbnails():
    table = sprite_table()
    crew = load("Crew/Character")
    out = {}
    for s in crew["skins"]:
        m = re.fullmatch(r"Char/([AB]\d+)", s["name"])
        if m:
            out["Icons/Skin_" + m.group(1)] = entry(shapes(crew, s["name"], table))
    for i in range(9):
        pet = load("Pets/Pet_%d" % i)
        out["Icons/Pet_%d" % i] = entry(shapes(pet, "default", table))
    # A skin as a prize: a crew figure in gold.
    out["Icons/Skin"] = entry(recolour(shapes(crew, "Char/B0", table), {"#E8574F": "#F6C445", "#9E3B36": "#B9831C"}))
    out.update(skill_icons(table))
    out.update(key_items())
    out.update(task_icons())
    return out


def main():
    made = thumbnails()
    with open(SPRITES) as f:
        lines = f.read().split("\n")
    key = re.compile(r'^    "([^"]+)": ')
    written = set()
    for i, line in enumerate(lines):
        m = key.match(line)
        if m and m.group(1) in made:
            comma = "," if line.rstrip().endswith(",") else ""
            lines[i] = '    "%s": %s%s' % (m.group(1), json.dumps(made[m.group(1)], separators=(", ", ": ")), comma)
            written.add(m.group(1))
    missing = sorted(set(made) - written)
    if missing:  # new entries go at the end of the table
        close = max(i for i, line in enumerate(lines) if line.startswith("  }"))
        if not lines[close - 1].rstrip().endswith(","):
            lines[close - 1] += ","
        lines[close:close] = ['    "%s": %s,' % (n, json.dumps(made[n], separators=(", ", ": "))) for n in missing]
        lines[close + len(missing) - 1] = lines[close + len(missing) - 1].rstrip(",")
    with open(SPRITES, "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
