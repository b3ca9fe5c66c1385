#!/usr/bin/env python3
"""Writes the skeleton data of content/skeletons/ (crew figures, monsters, pets and the small
figures). Run from the repository root: python3 tools/gen_skeletons.py"""
import colorsys
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "skeletons")
OUTLINE = "#0B0E18"


def hexc(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(c * 255)))) for c in rgb)


def parse(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def shade(h, f):
    r, g, b = parse(h)
    return hexc((r * f, g * f, b * f))


def att(slot, sprite, x, y, w, h, color="#FFFFFF", rot=0):
    a = {"slot": slot, "sprite": sprite, "x": round(x, 3), "y": round(y, 3), "width": round(w, 3),
         "height": round(h, 3), "color": color}
    if rot:
        a["rotation"] = rot
    return a


def tl(target, prop, keys, slot=False):
    return {("slot" if slot else "bone"): target, "property": prop,
            "keys": [[round(t, 3), round(v, 3)] for t, v in keys]}


def wave(d, amp, phase=0.0, base=0.0, steps=4):
    """A closed cycle over d seconds: base + amp * (0, +1, 0, -1) shifted by phase quarters."""
    pattern = [0, 1, 0, -1]
    keys = []
    for i in range(steps + 1):
        keys.append((d * i / steps, base + amp * pattern[(i + int(phase)) % 4]))
    return keys


def anim(name, duration, loop, timelines, events=()):
    a = {"name": name, "duration": round(duration, 3), "loop": loop, "timelines": timelines}
    if events:
        a["events"] = [{"name": n, "time": round(t, 3)} for n, t in events]
    return a


def write(name, data):
    path = os.path.join(OUT, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, separators=(",", ":"))
        f.write("\n")


# ---------------------------------------------------------------- crew figure
CREW_BONES = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 0.3},
    {"name": "legL", "parent": "hip", "x": -0.13},
    {"name": "legR", "parent": "hip", "x": 0.13},
    {"name": "body", "parent": "hip"},
    {"name": "item", "parent": "body", "x": 0.34, "y": 0.22},
]
CREW_SLOTS = [
    {"name": "backpack", "bone": "body"}, {"name": "legL", "bone": "legL"}, {"name": "legR", "bone": "legR"},
    {"name": "body", "bone": "body"}, {"name": "visor", "bone": "body"}, {"name": "visorShine", "bone": "body"},
    {"name": "hat", "bone": "body"}, {"name": "item", "bone": "item"},
]
VISOR = "#CFE8F5"

PLAYER_COLORS = ["#E8574F", "#3F7FE0", "#3DBE5A", "#F2D12E", "#F08A24", "#9B59E0", "#F27AB8", "#38D0D8",
                 "#9BE04A", "#8A5A38", "#EEF0F6", "#3A3F4C", "#8A90A6", "#2C3E8C", "#1E9C8C", "#9C2F45",
                 "#8C8C2E", "#FF8C7A", "#8CF0C0", "#C0A8F0", "#FFC8A0", "#7CC8FF", "#F6C445", "#C8CCD6",
                 "#E86A8C", "#5A4AC8", "#FFB02E", "#7A3A6A"]
BOT_COLORS = ["#D8453C", "#3A6CD0", "#34A84E", "#E8C42A", "#E87E22", "#8A4CD0", "#E86AAA", "#32BCC4",
              "#8CD040", "#7E5234", "#E2E4EC", "#363A46", "#80869C", "#283880", "#1A8E80", "#8E2A3E",
              "#80802A", "#F08070", "#80E0B0", "#B09CE0", "#F0B890", "#70B8F0", "#E0B43E", "#B8BCC8",
              "#D8607E", "#5244B8", "#F0A22A", "#6E3460"]
HATS = [None, ("RigBox", "#2C3E8C", 0.34, 0.12), ("RigRound", "#F6C445", 0.3, 0.16), ("RigBox", "#FFFFFF", 0.32, 0.2),
        ("RigRound", "#E8574F", 0.22, 0.22), ("RigBox", "#E8574F", 0.4, 0.12), ("RigRound", "#EEF0F6", 0.5, 0.5),
        ("RigTriangle", "#141826", 0.4, 0.2), ("RigBox", "#141826", 0.46, 0.08), ("RigBox", "#8A5A38", 0.5, 0.1)]


def crew_body(prefix_color, hat=None):
    body, dark = prefix_color, shade(prefix_color, 0.68)
    atts = [att("backpack", "RigBox", -0.33, 0.32, 0.2, 0.42, dark),
            att("legL", "RigCapsule", 0, -0.14, 0.17, 0.3, dark),
            att("legR", "RigCapsule", 0, -0.14, 0.17, 0.3, dark),
            att("body", "RigCapsule", 0, 0.34, 0.6, 0.74, body)]
    if hat:
        sprite, color, w, h = hat
        atts.append(att("hat", sprite, 0, 0.7 + h / 2 - 0.07, w, h, color))
    return atts


def crew_skins(with_parts=True, body_prefix=("Char/B", "Char/A")):
    skins = [{"name": "default", "attachments": [att("visor", "RigBox", 0.12, 0.46, 0.38, 0.22, VISOR),
                                                   att("visorShine", "RigShine", 0.2, 0.5, 0.12, 0.06, "#FFFFFF")]}]
    for i, c in enumerate(PLAYER_COLORS):
        skins.append({"name": body_prefix[0] + str(i), "attachments": crew_body(c, HATS[i % len(HATS)] if i >= 10 or i % 3 else None)})
    for i, c in enumerate(BOT_COLORS):
        skins.append({"name": body_prefix[1] + str(i), "attachments": crew_body(c)})
    if with_parts:
        item_colors = ["#C8845A", "#8A90A6", "#E8574F", "#F6C445", "#3FA7D6", "#9B59E0"]
        for i, c in enumerate(item_colors):
            skins.append({"name": "Bird/I" + str(i), "attachments": [att("item", "RigBox", 0, 0, 0.3, 0.3, c, 10)]})
        skins.append({"name": "Tube/tube", "attachments": [att("item", "RigCapsule", 0, 0, 0.14, 0.3, "#CFE8F5")]})
        skins.append({"name": "Tube/tube_check", "attachments": [att("item", "RigCapsule", 0, 0, 0.14, 0.3, "#D23B3B")]})
        skins.append({"name": "weapon0", "attachments": [att("item", "RigBox", 0, 0, 0.08, 0.4, "#8A90A6", -30)]})
    return skins


def run_anim(name, d, swing, lean, bob, step_events=True, item=False):
    t = [tl("legL", "rotation", wave(d, swing)), tl("legR", "rotation", wave(d, swing, 2)),
         tl("body", "rotation", [(0, lean), (d, lean)]),
         tl("hip", "y", [(0, 0), (d / 4, bob), (d / 2, 0), (3 * d / 4, bob), (d, 0)])]
    if item:
        t.append(tl("item", "y", wave(d, 0.03)))
    ev = [("footstep", 0), ("footstep", d / 2)] if step_events else ()
    return anim(name, d, True, t, ev)


def idle_anim(name, d=0.83, amp=0.03):
    return anim(name, d, True, [tl("body", "scaleY", [(0, 1), (d / 2, 1 + amp), (d, 1)]),
                                tl("body", "scaleX", [(0, 1), (d / 2, 1 - amp / 2), (d, 1)])])


def dance_anim(name, k):
    d = [0.6, 0.8, 0.5, 0.7, 0.9, 0.64][k]
    t = []
    if k in (0, 3, 5):
        t.append(tl("body", "rotation", wave(d, 16 if k != 5 else 22)))
    if k in (1, 3, 4):
        t.append(tl("hip", "y", [(0, 0), (d / 4, 0.16), (d / 2, 0), (3 * d / 4, 0.16), (d, 0)]))
    if k in (2, 4, 5):
        t.append(tl("legL", "rotation", wave(d, 30)))
        t.append(tl("legR", "rotation", wave(d, 30, 2)))
    if k in (1, 2):
        t.append(tl("body", "scaleY", [(0, 1), (d / 2, 0.88), (d, 1)]))
    if k == 4:
        t.append(tl("root", "rotation", [(0, 0), (d, -360)]))
    return anim(name, d, True, t)


def fall_anim(name, d, angle, hit_time=0.12, events=("hit",)):
    t = [tl("root", "rotation", [(0, 0), (d * 0.45, angle), (d, angle)]),
         tl("root", "y", [(0, 0), (d * 0.3, 0.18), (d * 0.45, 0.12), (d, 0.12)]),
         tl("body", "alpha", [(0, 1), (0.08, 0.3), (0.16, 1), (0.24, 0.3), (0.32, 1), (d * 0.7, 1), (d, 0.45)], slot=True),
         tl("legL", "rotation", [(0, 0), (d * 0.45, 25), (d, 25)]),
         tl("legR", "rotation", [(0, 0), (d * 0.45, -20), (d, -20)])]
    return anim(name, d, False, t, [(e, hit_time) for e in events])


def caught_anim(name, d=0.4):
    t = [tl("legL", "rotation", wave(d / 2, 40) + []), tl("legR", "rotation", wave(d / 2, 40, 2)),
         tl("body", "rotation", wave(d, 10)),
         tl("body", "alpha", [(0, 1), (d / 4, 0.35), (d / 2, 1), (3 * d / 4, 0.35), (d, 1)], slot=True)]
    # wave() of half the period ends at d/2: hold the second half as a repeat
    t[0]["keys"] += [[round(d / 2 + k[0], 3), k[1]] for k in t[0]["keys"][1:]]
    t[1]["keys"] += [[round(d / 2 + k[0], 3), k[1]] for k in t[1]["keys"][1:]]
    return anim(name, d, True, t, [("hit", 0.05)])


def pose_anim(name, k):
    body = [0, 12, -14, 0, 20, -8, 6][k]
    lL = [25, -20, 10, 40, 0, -35, 15][k]
    lR = [-10, 30, -25, 0, -30, 10, -40][k]
    return anim(name, 0.5, True, [tl("body", "rotation", [(0, body)]), tl("legL", "rotation", [(0, lL)]),
                                  tl("legR", "rotation", [(0, lR)])])


def crew_animations():
    a = [idle_anim("idle"), idle_anim("idle_bird")]
    a += [run_anim("run", 0.25, 35, -8, 0.05), run_anim("run2", 0.28, 30, -12, 0.06), run_anim("run3", 0.24, 40, -5, 0.04)]
    a += [run_anim("run_bird", 0.27, 30, -6, 0.04, item=True), run_anim("run_bird2", 0.3, 26, -4, 0.05, item=True)]
    a += [run_anim("run_item", 0.27, 30, -6, 0.04, item=True), run_anim("run_item2", 0.3, 26, -4, 0.05, item=True)]
    a += [run_anim("run_clawkit", 0.26, 34, -10, 0.05), run_anim("run_clawkit2", 0.3, 28, -14, 0.06)]
    a += [run_anim("walk", 0.6, 20, -2, 0.03)]
    a += [dance_anim("dance_%d" % (k + 1), k) for k in range(6)]
    a += [pose_anim("pose%d" % (k + 1), k) for k in range(7)]
    a += [anim("jump_up", 0.4, False, [tl("body", "scaleY", [(0, 0.85), (0.1, 1.1), (0.4, 1)]),
                                        tl("legL", "rotation", [(0, 0), (0.2, 30)]), tl("legR", "rotation", [(0, 0), (0.2, -10)])]),
          anim("jump_down", 0.35, False, [tl("body", "scaleY", [(0, 1), (0.25, 1), (0.3, 0.85), (0.35, 1)])]),
          anim("jump_up1", 0.5, False, [tl("root", "rotation", [(0, 0), (0.5, -360)])]),
          anim("jump_down1", 0.35, False, [tl("body", "rotation", [(0, -15), (0.35, 0)])]),
          anim("slide_in", 0.2, False, [tl("root", "rotation", [(0, 0), (0.2, 60)])]),
          anim("slide_loop", 0.3, True, [tl("root", "rotation", [(0, 60), (0.3, 60)]), tl("legL", "rotation", wave(0.3, 8))]),
          anim("slide_out", 0.2, False, [tl("root", "rotation", [(0, 60), (0.2, 0)])]),
          anim("fall1", 0.6, True, [tl("root", "rotation", wave(0.6, 25)), tl("legL", "rotation", wave(0.3, 40) + [[0.6, 0]]),
                                    tl("legR", "rotation", wave(0.6, 40, 2))]),
          anim("hit", 0.3, False, [tl("body", "rotation", [(0, 18), (0.3, 0)]),
                                   tl("body", "alpha", [(0, 0.4), (0.15, 1)], slot=True)], [("hit", 0.02)]),
          anim("attack", 0.4, False, [tl("body", "rotation", [(0, 0), (0.15, -22), (0.4, 0)])], [("attack", 0.15)]),
          anim("lose", 1.2, True, [tl("body", "scaleY", [(0, 0.92), (0.6, 0.9), (1.2, 0.92)]),
                                   tl("body", "rotation", wave(1.2, 5))]),
          anim("stun", 0.5, True, [tl("body", "rotation", wave(0.5, 12)), tl("hip", "x", wave(0.5, 0.04, 1))]),
          anim("fx", 1.0, True, [tl("root", "rotation", [(0, -88)]), tl("root", "y", [(0, 0.12)]),
                                 tl("body", "alpha", [(0, 0.55), (0.5, 0.4), (1.0, 0.55)], slot=True)])]
    a += [caught_anim("caught"), caught_anim("caught_idle", 0.5), caught_anim("caught_run", 0.3)]
    a += [fall_anim("die", 1.0, -88), fall_anim("die_wobbo", 0.9, -88), fall_anim("die_tessla", 1.1, 88),
          fall_anim("die_bird", 0.8, -88), fall_anim("die_krondo", 0.7, 88, 0.05)]
    return a


def write_crew():
    write("Crew/Character", {"bones": CREW_BONES, "slots": CREW_SLOTS, "skins": crew_skins(),
                             "animations": crew_animations()})
    straw = crew_skins(with_parts=False)
    write("Crew/Straw", {"bones": CREW_BONES, "slots": CREW_SLOTS + [{"name": "straw", "bone": "hip"}],
                         "skins": [{"name": "default", "attachments": straw[0]["attachments"] + [
                             att("straw", "RigBox", 0, -0.15, 0.08, 0.34, "#D9B45A")]}] + straw[1:],
                         "animations": [anim("straw", 1.4, True, [tl("body", "rotation", wave(1.4, 4))]),
                                        anim("straw_caught", 0.6, False,
                                             [tl("root", "rotation", [(0, 0), (0.4, -80)]),
                                              tl("body", "alpha", [(0, 1), (0.6, 0)], slot=True)])]})
    die = crew_skins(with_parts=False, body_prefix=("skin/B", "skin/A"))
    write("Crew/CharacterDie", {"bones": CREW_BONES, "slots": [{"name": "blood", "bone": "root"}] + CREW_SLOTS,
                                "skins": [{"name": "default", "attachments": die[0]["attachments"] + [
                                    att("blood", "RigRound", 0.2, 0.05, 0.9, 0.3, "#D23B3B")]}] + die[1:],
                                "animations": [anim("die_green", 0.8, False,
                                                    [tl("root", "rotation", [(0, -60), (0.3, -88), (0.8, -88)]),
                                                     tl("root", "y", [(0, 0.2), (0.3, 0.12)]),
                                                     tl("blood", "alpha", [(0, 0), (0.3, 0), (0.8, 1)], slot=True)]),
                                               anim("idle", 1.0, True, [tl("root", "rotation", [(0, -88)]),
                                                                        tl("root", "y", [(0, 0.12)])])]})


# ---------------------------------------------------------------- monsters
MONSTERS = {
    # kind: (body sprite, colour, width, height, eye colour, extra animations)
    "Wobbo": ("RigRound", "#3A2C8C", 1.5, 1.6, "#FFE14A", []),
    "Tessla": ("RigCapsule", "#7FD12A", 0.9, 2.2, "#FF3A3A", []),
    "Cratey": ("RigBox", "#A8562A", 1.5, 1.5, "#FFE14A", []),
    "QuilloBird": ("RigRound", "#1E8C9C", 1.3, 1.3, "#FFB02E", []),
    "KrondoBront": ("RigBox", "#8B1E2E", 1.9, 1.8, "#FFE14A",
                    ["idle_top", "attack_top"]),
    "Sivvy": ("RigCapsule", "#C02AA8", 1.1, 1.9, "#7CF0FF", []),
    "SlowMurka": ("RigCapsule", "#E86A20", 1.2, 2.4, "#FF3A3A", ["turn", "turn_back"]),
    "Dorvo": ("RigRound", "#5A3AC8", 1.3, 1.5, "#7CF0FF", ["talk"]),
    "Tiggo": ("RigCapsule", "#FF8A1A", 1.6, 1.4, "#A4FF3A", []),
}


# Shapes that give the hunting kinds their own silhouettes: (slot, sprite, x, y, width, height,
# colour or None for the dark shade, rotation) in units of the body's width and height. "crest"
# draws behind the body, "mark" in front of the face.
FEATURES = {
    "QuilloBird": [("crest", "RigTriangle", -0.18, 0.98, 0.24, 0.36, "#FFB02E", 18),
                   ("crest", "RigTriangle", 0.08, 1.02, 0.26, 0.42, "#FFB02E", -8),
                   ("crest", "RigTriangle", -0.62, 0.45, 0.3, 0.5, None, 60)],
    "Sivvy": [("crest", "RigCapsule", -0.28, 1.08, 0.08, 0.3, None, 22), ("crest", "RigCapsule", 0.28, 1.08, 0.08, 0.3, None, -22),
              ("mark", "RigEye", -0.4, 1.22, 0.2, 0.11, "#7CF0FF", 0), ("mark", "RigEye", 0.4, 1.22, 0.2, 0.11, "#7CF0FF", 0)],
    "KrondoBront": [("crest", "RigTriangle", -0.36, 1.02, 0.2, 0.28, "#EEE6D0", 24),
                    ("crest", "RigTriangle", 0.36, 1.02, 0.2, 0.28, "#EEE6D0", -24),
                    ("mark", "RigBox", 0, 0.9, 0.7, 0.06, None, 0)],
    "Wobbo": [("crest", "RigRound", -0.36, 0.92, 0.3, 0.28, None, 0), ("crest", "RigRound", 0.36, 0.92, 0.3, 0.28, None, 0)],
    "Tessla": [("crest", "RigTriangle", -0.3, 0.96, 0.3, 0.16, None, 20), ("crest", "RigTriangle", 0, 1.0, 0.34, 0.18, None, 0),
               ("crest", "RigTriangle", 0.3, 0.96, 0.3, 0.16, None, -20)],
    "Cratey": [("crest", "RigBox", 0, 1.0, 1.1, 0.1, None, 0), ("mark", "RigBox", 0, 0.22, 0.92, 0.06, None, 0),
               ("mark", "RigBox", 0, 0.9, 0.92, 0.06, None, 0)],
}


def monster_data(kind, own_look=True):
    sprite, color, w, h, eye, extra = MONSTERS[kind]
    dark = shade(color, 0.6)
    bones = [{"name": "root"}, {"name": "hip", "parent": "root", "y": 0.35},
             {"name": "legL", "parent": "hip", "x": -w * 0.25}, {"name": "legR", "parent": "hip", "x": w * 0.25},
             {"name": "body", "parent": "hip"},
             {"name": "armL", "parent": "body", "x": -w * 0.5, "y": h * 0.55},
             {"name": "armR", "parent": "body", "x": w * 0.5, "y": h * 0.55},
             {"name": "carry", "parent": "body", "x": w * 0.55, "y": h * 0.5}]
    # One slot per feature (a slot shows one attachment): crest1, crest2, ... and mark1, ...
    features = [(f[0] + str(i + 1),) + f[1:] for i, f in enumerate(FEATURES.get(kind, []) if own_look else [])]
    crests = [(f[0], "body") for f in features if f[0].startswith("crest")]
    marks = [(f[0], "body") for f in features if f[0].startswith("mark")]
    named = [("legL", "legL"), ("legR", "legR"), ("armL", "armL")] + crests
    named += [("body", "body"), ("belly", "body"), ("eyeL", "body"), ("eyeR", "body"), ("mouth", "body")] + marks
    named.append(("armR", "armR"))
    slots = [{"name": n, "bone": b} for n, b in named]
    atts = [att("legL", "RigCapsule", 0, -0.17, w * 0.22, 0.38, dark), att("legR", "RigCapsule", 0, -0.17, w * 0.22, 0.38, dark),
            att("armL", "RigCapsule", 0, -h * 0.2, w * 0.2, h * 0.5, dark, 15),
            att("armR", "RigCapsule", 0, -h * 0.2, w * 0.2, h * 0.5, dark, -15),
            att("body", sprite, 0, h / 2, w, h, color),
            att("belly", "RigShine", 0, h * 0.35, w * 0.55, h * 0.4, shade(color, 1.25)),
            att("eyeL", "RigEye", -w * 0.18, h * 0.72, w * 0.22, w * 0.22, eye),
            att("eyeR", "RigEye", w * 0.18, h * 0.72, w * 0.22, w * 0.22, eye),
            att("mouth", "RigBox", 0, h * 0.5, w * 0.4, h * 0.08, OUTLINE)]
    if kind == "QuilloBird":
        atts.append(att("mouth", "RigTriangle", w * 0.3, h * 0.55, w * 0.35, h * 0.25, "#FFB02E", -90))
    for slot, shape, fx, fy, fw, fh, fc, rot in features:
        atts.append(att(slot, shape, w * fx, h * fy, w * fw, h * fh, fc or dark, rot))
    if kind == "Tiggo":
        atts.append(att("belly", "RigBox", 0, h * 0.55, w * 0.7, h * 0.1, OUTLINE))
    walk = lambda n, d, sw: anim(n, d, True, [tl("legL", "rotation", wave(d, sw)), tl("legR", "rotation", wave(d, sw, 2)),
                                              tl("armL", "rotation", wave(d, sw * 0.6, 2)), tl("armR", "rotation", wave(d, sw * 0.6)),
                                              tl("hip", "y", [(0, 0), (d / 4, 0.06), (d / 2, 0), (3 * d / 4, 0.06), (d, 0)])],
                                 [("l", 0), ("r", d / 2)])
    strike = lambda n, d: anim(n, d, False, [tl("armR", "rotation", [(0, 0), (d * 0.35, 120), (d * 0.55, -40), (d, 0)]),
                                             tl("body", "rotation", [(0, 0), (d * 0.35, 8), (d * 0.55, -12), (d, 0)])],
                               [("attack", d * 0.5)])
    carry = lambda n, d: anim(n, d, True, [tl("armR", "rotation", [(0, 70), (d, 70)]), tl("legL", "rotation", wave(d, 24)),
                                           tl("legR", "rotation", wave(d, 24, 2))], [("l", 0), ("r", d / 2)])
    a = [anim("idle", 1.0, True, [tl("body", "scaleY", [(0, 1), (0.5, 1.03), (1.0, 1)]),
                                  tl("eyeL", "alpha", [(0, 1), (0.9, 1), (0.95, 0.2), (1.0, 1)], slot=True),
                                  tl("eyeR", "alpha", [(0, 1), (0.9, 1), (0.95, 0.2), (1.0, 1)], slot=True)]),
         walk("run", 0.4, 30), walk("walk", 0.8, 18), strike("attack", 0.8), strike("attack_miss", 0.7),
         strike("attack_moderun", 0.8),
         anim("scan", 1.2, False, [tl("body", "rotation", [(0, 0), (0.3, 12), (0.6, -12), (0.9, 12), (1.2, 0)]),
                                   tl("armL", "rotation", [(0, 0), (0.6, -90), (1.2, 0)])]),
         anim("idle_carry", 1.0, True, [tl("armR", "rotation", [(0, 70), (1.0, 70)]),
                                        tl("body", "scaleY", [(0, 1), (0.5, 1.03), (1.0, 1)])]),
         carry("run_carry", 0.45),
         anim("jump", 0.8, False, [tl("root", "y", [(0, 0), (0.4, 1.2), (0.8, 0)]),
                                   tl("body", "scaleY", [(0, 0.85), (0.2, 1.1), (0.7, 1.0), (0.8, 0.85)])], [("attack", 0.78)]),
         anim("lose", 1.0, True, [tl("body", "scaleY", [(0, 0.9)]), tl("body", "rotation", wave(1.0, 6))]),
         anim("angry", 0.6, False, [tl("body", "scaleX", [(0, 1), (0.3, 1.15), (0.6, 1.05)]),
                                    tl("armL", "rotation", [(0, 0), (0.3, -120)]), tl("armR", "rotation", [(0, 0), (0.3, 120)])]),
         anim("angry_loop", 0.4, True, [tl("armL", "rotation", wave(0.4, 20, 0, -120)), tl("armR", "rotation", wave(0.4, 20, 2, 120))])]
    for n in extra:
        if n == "idle_top":
            a.append(anim(n, 1.0, True, [tl("root", "rotation", [(0, 180)]), tl("body", "scaleY", [(0, 1), (0.5, 1.03), (1, 1)])]))
        elif n == "attack_top":
            a.append(anim(n, 0.8, False, [tl("root", "rotation", [(0, 180)]), tl("armR", "rotation", [(0, 0), (0.35, 120), (0.8, 0)])],
                          [("attack", 0.4)]))
        elif n == "turn":
            a.append(anim(n, 0.6, False, [tl("body", "scaleX", [(0, 1), (0.3, 0.1), (0.6, -1)])]))
        elif n == "turn_back":
            a.append(anim(n, 0.6, False, [tl("body", "scaleX", [(0, -1), (0.3, 0.1), (0.6, 1)])]))
        elif n == "talk":
            a.append(anim(n, 1.6, False, [tl("mouth", "alpha", [(0, 1), (0.2, 0.2), (0.4, 1), (0.6, 0.2), (0.8, 1),
                                                                (1.0, 0.2), (1.2, 1), (1.6, 1)], slot=True),
                                          tl("body", "rotation", wave(0.8, 4) + [[1.6, 0]])]))
    return {"bones": bones, "slots": slots, "skins": [{"name": "default", "attachments": atts}], "animations": a}


def fear_data(kind):
    data = monster_data(kind)
    data["animations"] = [anim("fear", 1.3, False, [tl("root", "scaleX", [(0, 0.5), (0.5, 1.5), (1.3, 1.6)]),
                                                     tl("root", "scaleY", [(0, 0.5), (0.5, 1.5), (1.3, 1.6)]),
                                                     tl("root", "x", [(0.5, 0), (0.6, 0.08), (0.7, -0.08), (0.8, 0.06), (0.9, 0)]),
                                                     tl("armL", "rotation", [(0, 0), (0.5, -130)]),
                                                     tl("armR", "rotation", [(0, 0), (0.5, 130)])], [("attack", 0.5)]),
                          anim("idle", 1.0, True, [tl("body", "scaleY", [(0, 1), (0.5, 1.03), (1.0, 1)])])]
    return data


# ---------------------------------------------------------------- pets
PETS = [("#C8845A", "RigRound"), ("#F0A040", "RigTriangle"), ("#EEF0F6", "RigCapsule"), ("#F6D33C", "RigRound"),
        ("#F4A0B4", "RigRound"), ("#E8742A", "RigTriangle"), ("#F4F4F4", "RigRound"), ("#9A7A5A", "RigTriangle"),
        ("#5CC46A", "RigTriangle")]


def pet_data(i):
    color, ear = PETS[i]
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.2},
             {"name": "legL", "parent": "root", "x": -0.1, "y": 0.08}, {"name": "legR", "parent": "root", "x": 0.1, "y": 0.08},
             {"name": "earL", "parent": "body", "x": -0.12, "y": 0.17}, {"name": "earR", "parent": "body", "x": 0.12, "y": 0.17}]
    slots = [{"name": n, "bone": b} for n, b in [("legL", "legL"), ("legR", "legR"), ("earL", "earL"), ("earR", "earR"),
                                                 ("body", "body"), ("eyeL", "body"), ("eyeR", "body"), ("smile", "body"),
                                                 ("tear", "body")]]
    dark = shade(color, 0.7)
    atts = [att("legL", "RigCapsule", 0, -0.04, 0.1, 0.14, dark), att("legR", "RigCapsule", 0, -0.04, 0.1, 0.14, dark),
            att("earL", ear, 0, 0.04, 0.14, 0.16, dark, 15), att("earR", ear, 0, 0.04, 0.14, 0.16, dark, -15),
            att("body", "RigRound", 0, 0.05, 0.42, 0.36, color),
            att("eyeL", "RigDot", -0.07, 0.09, 0.06, 0.07, OUTLINE), att("eyeR", "RigDot", 0.07, 0.09, 0.06, 0.07, OUTLINE),
            att("smile", "RigBox", 0, 0.0, 0.1, 0.03, OUTLINE), att("tear", "RigDot", 0.1, 0.03, 0.04, 0.06, "#7CC8FF")]
    hide = lambda s: tl(s, "alpha", [(0, 0)], slot=True)
    show = lambda s: tl(s, "alpha", [(0, 1)], slot=True)
    bob = lambda d, a: tl("body", "y", [(0, 0), (d / 2, a), (d, 0)])
    legs = lambda d: [tl("legL", "rotation", wave(d, 30)), tl("legR", "rotation", wave(d, 30, 2))]
    a = [anim("idle", 1.0, True, [bob(1.0, 0.015), hide("smile"), hide("tear")]),
         anim("idle_smile", 0.8, True, [bob(0.8, 0.03), show("smile"), hide("tear")]),
         anim("idle_sad", 1.4, True, [tl("body", "scaleY", [(0, 0.92)]), hide("smile"), show("tear"),
                                      tl("earL", "rotation", [(0, 40)]), tl("earR", "rotation", [(0, -40)])]),
         anim("run", 0.3, True, [bob(0.3, 0.04), hide("smile"), hide("tear")] + legs(0.3)),
         anim("run_smile", 0.3, True, [bob(0.3, 0.04), show("smile"), hide("tear")] + legs(0.3)),
         anim("scare", 0.4, True, [tl("body", "x", wave(0.2, 0.02) + [[0.4, 0]]), tl("body", "scaleY", [(0, 0.85)]),
                                   hide("smile"), show("tear")])]
    return {"bones": bones, "slots": slots, "skins": [{"name": "default", "attachments": atts}], "animations": a}


# ---------------------------------------------------------------- small figures
def bubble_data():
    bones = [{"name": "root"}, {"name": "bubble", "parent": "root", "y": 0.35}]
    names = ["fun1", "fun2", "fun3", "here", "hurry", "run", "sad1", "sad2", "sad3"]
    icons = {"fun": ("RigShine", "#F6C445"), "here": ("RigTriangle", "#5CC46A"), "hurry": ("RigBox", "#E8574F"),
             "run": ("RigCapsule", "#3FA7D6"), "sad": ("RigDot", "#7CC8FF")}
    slots = [{"name": "tail", "bone": "bubble"}, {"name": "panel", "bone": "bubble"}] + \
            [{"name": "icon_" + n, "bone": "bubble"} for n in names]
    atts = [att("tail", "RigTriangle", -0.1, -0.2, 0.16, 0.14, "#FFFFFF", 180), att("panel", "RigBox", 0, 0, 0.62, 0.42, "#FFFFFF")]
    for n in names:
        key = n.rstrip("123")
        sprite, c = icons[key]
        atts.append(att("icon_" + n, sprite, 0, 0, 0.22, 0.22, c))
    hidden_all = lambda keep: [tl("icon_" + n, "alpha", [(0, 1 if n == keep else 0)], slot=True) for n in names]
    pop = lambda d: [tl("bubble", "scaleX", [(0, 0.2), (0.15, 1.1), (0.25, 1), (d, 1)]),
                     tl("bubble", "scaleY", [(0, 0.2), (0.15, 1.1), (0.25, 1), (d, 1)])]
    a = [anim(n, 1.0, True, pop(1.0) + hidden_all(n)) for n in names]
    a.append(anim("idle", 0.3, False, [tl("bubble", "scaleX", [(0, 1), (0.3, 0)]), tl("bubble", "scaleY", [(0, 1), (0.3, 0)])]
                  + hidden_all("")))
    return {"bones": bones, "slots": slots, "skins": [{"name": "default", "attachments": atts}], "animations": a}


def hand_data():
    bones = [{"name": "root"}, {"name": "hand", "parent": "root"}]
    slots = [{"name": "ring", "bone": "root"}, {"name": "palm", "bone": "hand"}, {"name": "finger", "bone": "hand"}]
    atts = [att("ring", "RigRing", 0, 0, 0.5, 0.5, "#FFFFFF"), att("palm", "RigCapsule", 0.12, -0.3, 0.34, 0.42, "#FFE0C8", 20),
            att("finger", "RigCapsule", 0, -0.05, 0.12, 0.3, "#FFE0C8", 20)]
    a = [anim("hand_on", 0.3, False, [tl("hand", "scaleX", [(0, 0), (0.3, 1)]), tl("hand", "scaleY", [(0, 0), (0.3, 1)]),
                                      tl("ring", "alpha", [(0, 0)], slot=True)]),
         anim("hand_loop", 0.8, True, [tl("hand", "y", [(0, 0), (0.3, -0.08), (0.8, 0)]),
                                       tl("ring", "alpha", [(0, 0), (0.3, 1), (0.8, 0)], slot=True)]),
         anim("hand_off", 0.3, False, [tl("hand", "scaleX", [(0, 1), (0.3, 0)]), tl("hand", "scaleY", [(0, 1), (0.3, 0)]),
                                       tl("ring", "alpha", [(0, 0)], slot=True)])]
    return {"bones": bones, "slots": slots, "skins": [{"name": "default", "attachments": atts}], "animations": a}


def captain_data():
    data = monster_data("Sivvy", own_look=False)
    atts = data["skins"][0]["attachments"]
    for a in atts:
        if a["slot"] == "body":
            a["color"] = "#3FA7D6"
    data["skins"][0]["attachments"].append(att("mouth", "RigBox", 0, 1.0, 0.5, 0.14, "#D23B3B"))
    data["animations"] = [anim("idle%d" % (k + 1), [1.0, 1.2, 0.8, 1.4][k], True,
                               [tl("body", "rotation", wave([1.0, 1.2, 0.8, 1.4][k], [4, 8, 0, 6][k])),
                                tl("hip", "y", [(0, 0), ([1.0, 1.2, 0.8, 1.4][k] / 2, [0, 0, 0.1, 0.03][k]), ([1.0, 1.2, 0.8, 1.4][k], 0)])])
                          for k in range(4)]
    data["animations"].append(anim("hit", 0.4, True, [tl("body", "rotation", wave(0.4, 14)),
                                                      tl("body", "alpha", [(0, 1), (0.1, 0.4), (0.2, 1), (0.4, 1)], slot=True)]))
    return data


def dummy_data():
    data = crew_skins_data_for("#B9B0A0")
    return data


def crew_skins_data_for(color):
    atts = crew_body(color) + [att("visor", "RigBox", 0.12, 0.46, 0.38, 0.22, "#E8574F")]
    anims = [a for a in crew_animations() if a["name"] in ("idle", "run", "attack")]
    return {"bones": CREW_BONES, "slots": CREW_SLOTS, "skins": [{"name": "default", "attachments": atts}], "animations": anims}


def simple(name, sprite, color, w, h, anims):
    return {"bones": [{"name": "root"}, {"name": "main", "parent": "root"}], "slots": [{"name": "main", "bone": "main"}],
            "skins": [{"name": "default", "attachments": [att("main", sprite, 0, h / 2, w, h, color)]}], "animations": anims}


def main():
    write_crew()
    for kind in MONSTERS:
        write("Monsters/" + kind, monster_data(kind))
        write("Monsters/" + kind + "_Fear", fear_data(kind))
    for i in range(len(PETS)):
        write("Pets/Pet_%d" % i, pet_data(i))
    write("UI/SpeechBubble", bubble_data())
    write("UI/TutorialHand", hand_data())
    write("Monsters/CaptainZelmo", captain_data())
    write("Monsters/Dummy", dummy_data())
    pulse = lambda n, d, loop: anim(n, d, loop, [tl("main", "scaleX", [(0, 1), (d / 2, 1.1), (d, 1)]),
                                                 tl("main", "scaleY", [(0, 1), (d / 2, 1.1), (d, 1)])])
    write("Modes/Shield", simple("Shield", "RigRing", "#4FD1F0", 1.4, 1.4,
                                 [anim("spawn", 0.3, False, [tl("main", "scaleX", [(0, 0), (0.3, 1)]), tl("main", "scaleY", [(0, 0), (0.3, 1)])]),
                                  pulse("idle", 0.8, True)]))
    write("Modes/Flame", simple("Flame", "RigTriangle", "#FF7A1A", 0.6, 1.2,
                                [pulse("idle", 0.5, True), anim("attack", 0.8, False, [tl("main", "scaleY", [(0, 1), (0.2, 2.5), (0.8, 1)])])]))
    write("UI/GiftBox", simple("GiftBox", "RigBox", "#E8574F", 1.0, 0.9,
                               [pulse("idle", 1.0, True), anim("open", 0.6, False, [tl("main", "scaleY", [(0, 1), (0.2, 0.8), (0.6, 1.3)]),
                                                                                    tl("main", "alpha", [(0, 1), (0.6, 0)], slot=True)])]))


if __name__ == "__main__":
    main()
