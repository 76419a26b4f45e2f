#pragma once

#include "engine/core/Json.h"
#include "records/racing/TrackData.h"

namespace rz::bake {

/// What can stand on the straight between two corners.
enum class FeatureKind { Start, Pit, Booster, Slow, Jump, Loop, Hump, Tunnel };

struct FeatureName {
    FeatureKind kind = FeatureKind::Booster;
    void readJson(const Json& json);
};

/// The road is a closed polygon whose corners are rounded.
struct Corner {
    Vec2 at;  ///< x and z
    float radius = 4;
    float height = 0;
    float bank = 6;  ///< degrees
    /// From here to the next corner the road stands on pillars instead of a bank of earth.
    bool bridge = false;
    /// Spread along the straight that follows.
    std::vector<FeatureName> then;
    RZ_FIELDS(at, radius, height, bank, bridge, then)
};

/// A piece of scenery put in a chosen place.
struct Landmark {
    std::string model;  ///< as in a theme's scatter
    Vec2 at;
    float scale = 1, turn = 0;
    float height = 0;  ///< above the ground
    float orbit = 0;   ///< a model that moves circles the place at this radius
    RZ_FIELDS(model, at, scale, turn, height, orbit)
};

/// A round hollow filled with the theme's water, or lava.
struct Pond {
    Vec2 at;
    float radius = 3;
    RZ_FIELDS(at, radius)
};

/// A track as content/racing/tracks/*.track.json describes it.
struct Layout {
    float width = 2.4f;
    std::vector<Corner> corners;
    std::vector<Landmark> landmarks;
    std::vector<Pond> ponds;
    std::string theme;  ///< in content/racing/tracks/parts/
    Json look;          ///< what this track changes of its theme
    /// The rivals' skill and speed, as the race's data has them.
    DifficultyTable difficulties, finalDifficulties;
    RZ_FIELDS(width, corners, landmarks, ponds, theme, look, difficulties, finalDifficulties)
};

}  // namespace rz::bake
