#pragma once
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// Arithmetic on the value kinds a tween can drive: float, Vector2, Vector3 and Color.
struct TweenMath {
    static float Add(float a, float b) { return a + b; }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

    static float Subtract(float a, float b) { return a - b; }
    static Vector2 Subtract(Vector2 a, Vector2 b) { return a - b; }
    static Vector3 Subtract(Vector3 a, Vector3 b) { return a - b; }
    static Color Subtract(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

    static float Scale(float a, float s) { return a * s; }
    static Vector2 Scale(Vector2 a, float s) { return a * s; }
    static Vector3 Scale(Vector3 a, float s) { return a * s; }
    static Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

    // How far a change travels for speed-based tweens. A colour change counts as one unit
    // whatever its size, so a colour speed is in whole changes per second.
    static float Distance(float change) { return std::fabs(change); }
    static float Distance(Vector2 change) { return change.Magnitude(); }
    static float Distance(Vector3 change) { return change.Magnitude(); }
    static float Distance(Color change) { return change == Color(0, 0, 0, 0) ? 0.f : 1.f; }

    // Snapping to whole numbers; colours are never snapped.
    static float Round(float v) { return std::round(v); }
    static Vector2 Round(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
    static Vector3 Round(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
    static Color Round(Color v) { return v; }
};

}  // namespace engine
