#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace rz {

struct GesturePoint {
    Vec2 position;  ///< y grows downward
    int stroke = 0;
};

/// A drawing as a cloud of evenly spaced points, so that its size, its place, and the order and direction of its
/// strokes no longer matter.
struct Gesture {
    static constexpr int pointCount = 32;

    /// Needs at least one point.
    explicit Gesture(std::span<const GesturePoint> drawn, std::string name = {});

    /// Reads `<Gesture Name="heart~01"><Stroke><Point X="1" Y="2"/>...`. The name ends at its "~".
    /// Empty for any other text.
    static std::optional<Gesture> fromXml(std::string_view text);

    std::string name;
    std::array<Vec2, pointCount> cloud;
};

struct GestureMatch {
    std::string name;
    float score = 0;  ///< 1 for the very same cloud, down to 0
};

/// The template that is most like the candidate.
GestureMatch classify(const Gesture& candidate, std::span<const Gesture> templates);

}  // namespace rz
