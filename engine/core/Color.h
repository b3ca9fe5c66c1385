/*
 * Provides a small colour value whose operations work at compile time and return new colours.
 * Nothing is clamped, so components leave [0, 1] if the inputs do.
 */
#pragma once

namespace engine {

// Linear RGBA colour with components in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Blends all four channels, alpha included: 0.2 to 0.6 at t = 0.25 gives 0.3. A t outside [0,
    // 1] extrapolates.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From 0xRRGGBB or 0xRRGGBBAA notation in 8-bit channels.
    static constexpr Color FromBytes(int r8, int g8, int b8, int a8 = 255) {
        // 255 maps to exactly 1.
        return {r8 / 255.f, g8 / 255.f, b8 / 255.f, a8 / 255.f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
