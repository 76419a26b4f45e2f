#pragma once

#include "engine/core/Json.h"

namespace rz::bake {

/// Scenery strewn along the road.
struct Scatter {
    /// "nature#palm" is a part of content/racing/scenery/parts/nature; "rex" is a model of its own, which moves.
    std::string model;
    float count = 0;      ///< for every 100 of the lap, as far as there is room
    Vec2 away{0.5f, 12};  ///< least and most distance from the road's edge
    Vec2 scale{0.8f, 1.25f};
    Vec2 height;                      ///< least and most above the ground
    std::vector<std::string> paints;  ///< each gives the palette's "paint" for some of them
    bool facesRoad = false, afloat = false;
    RZ_FIELDS(model, count, away, scale, height, paints, facesRoad, afloat)
};

/// A ring of hills, or of buildings, on the horizon.
struct Ridge {
    Color color;
    float height = 5;
    int peaks = 12;
    bool skyline = false;
    RZ_FIELDS(color, height, peaks, skyline)
};

/// How a track looks: an era's file in content/racing/tracks/parts/, changed by the track's own "look".
struct Theme {
    struct Sky {
        Color zenith, middle, horizon;
        std::optional<Color> floor;  ///< beyond the land; the horizon's colour unless there is a sea
        std::vector<Ridge> ridges;   ///< farthest first
        int stars = 0;
        Json things;  ///< parts of a model
        RZ_FIELDS(zenith, middle, horizon, floor, ridges, stars, things)
    } sky;

    struct Land {
        bool present = true;
        Color low, high, verge, cliff, shore, water;
        float hills = 1;  ///< height of the hills away from the road
        float rim = 3;    ///< height of the land's outer edge; below 0 it is an island
        RZ_FIELDS(present, low, high, verge, cliff, shore, water, hills, rim)
    } land;

    struct Road {
        Color surface, line, loop, side;
        std::array<Color, 2> kerb, rail;
        std::string gantry, tunnel;
        std::vector<Scatter> posts;  ///< take turns along the rails
        RZ_FIELDS(surface, line, loop, side, kerb, rail, gantry, tunnel, posts)
    } road;

    Json colors;  ///< changes to the scenery's palette
    /// `Scatter`s by model, or by any name if they give their own. Null drops one of the era's.
    Json scatter;
    RZ_FIELDS(sky, land, road, colors, scatter)
};

}  // namespace rz::bake
