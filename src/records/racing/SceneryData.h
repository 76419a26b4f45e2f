#pragma once

#include "engine/core/Binary.h"
#include "engine/render/Mesh.h"

namespace rz {

/// All that is seen of a track, as it lies in the pack.
struct SceneryData {
    static constexpr std::string_view ending = ".scenery";
    /// Nothing in the sky is farther from the eye.
    static constexpr float skyRadius = 70;

    struct Shape {
        Mesh near;
        Mesh far;  ///< coarse and without outlines; empty for something too small to be missed
        RZ_FIELDS(near, far)
    };
    struct Placement {
        std::uint32_t prop = 0;
        Mat4 place{1};
    };
    /// A square of the world, which is culled and drawn as one.
    struct Chunk {
        Shape ground;  ///< with the road and whatever is bent along it
        std::vector<Placement> props;
        RZ_FIELDS(ground, props)
    };
    /// A model that moves. With an `orbit` it circles its position at that radius.
    struct Actor {
        std::string model;
        Vec3 position;
        float turn = 0, scale = 1, orbit = 0;
        RZ_FIELDS(model, position, turn, scale, orbit)
    };

    /// Trees, houses. Each is stored once, and copied into the chunks when the track is loaded.
    std::vector<Shape> props;
    std::vector<Chunk> chunks;
    std::vector<Actor> actors;
    Mesh sky;  ///< around the eye
    Color haze;
    RZ_FIELDS(props, chunks, actors, sky, haze)

    Mesh propsOf(const Chunk& chunk, Mesh Shape::*detail) const {
        Mesh mesh;
        for (const auto& [prop, place] : chunk.props) mesh.append(props.at(prop).*detail, place);
        return mesh;
    }
};

}  // namespace rz
