/*
 * A colour as four floats, nominally 0 to 1, with arithmetic that clamps nothing and works at
 * compile time.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rz {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales the present alpha, where `withAlpha` replaces it: 0.5 faded by 0.5 is 0.25.
    constexpr Color faded(float opacity) const { return {r, g, b, a * opacity}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Bits above the lowest 24 are ignored.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255, alpha};
}

// A `t` outside 0 to 1 extrapolates.
constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

inline constexpr Color white = rgb(0xffffff);
inline constexpr Color black = rgb(0x000000);
// Its hidden colour is black, so mixing white halfway to it gives grey at half alpha.
inline constexpr Color transparent = rgb(0x000000, 0);

}  // namespace rz
