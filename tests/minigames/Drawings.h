#pragma once

#include <functional>

#include "device/gesture/Gesture.h"
#include "engine/core/Random.h"

namespace rz::runner {

/// A place along a shape about 1 across, for `t` from 0 to 1, with y downward.
using Shape = std::function<Vec2(float t)>;

/// The mathematician's heart, which is none of the templates.
inline Vec2 heart(float t) {
    const float a = 2 * pi * t;
    return Vec2(16 * std::pow(std::sin(a), 3.f),
                -13 * std::cos(a) + 5 * std::cos(2 * a) + 2 * std::cos(3 * a) + std::cos(4 * a)) /
           32.f;
}

inline Shape through(std::vector<Vec2> corners) {
    return [corners](float t) {
        const float along = t * float(corners.size() - 1);
        const auto side = std::min(std::size_t(along), corners.size() - 2);
        return glm::mix(corners[side], corners[side + 1], along - float(side));
    };
}

inline const Shape zigzag = through({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}});

/// As a child draws it: tilted, squashed, wavering, trembling, at an uneven pace, and sometimes lifting the finger.
inline std::vector<GesturePoint> shakily(const Shape& shape, Random& random) {
    const Quat tilt = turnAbout(axis::forward, random.uniform(-15, 15));
    const Vec2 size = random.uniform(180, 420) * Vec2(random.uniform(0.85f, 1.15f), 1);
    const Vec2 phase{random.uniform(0, 2 * pi), random.uniform(0, 2 * pi)};
    const float lift = random.uniform(0.3f, 2);
    std::vector<GesturePoint> points;
    for (float t = 0; t <= 1; t += random.uniform(0.003f, 0.04f)) {
        const Vec2 waver = 0.025f * glm::sin(phase + t * Vec2(17, 23));
        const Vec2 tremble{random.uniform(-0.012f, 0.012f), random.uniform(-0.012f, 0.012f)};
        points.push_back({Vec2(tilt * Vec3((shape(t) + waver + tremble) * size, 0)), t > lift});
    }
    return points;
}

}  // namespace rz::runner
