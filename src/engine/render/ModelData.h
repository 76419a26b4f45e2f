#pragma once

#include <optional>

#include "engine/animation/Clip.h"
#include "engine/animation/StateMachine.h"
#include "engine/render/Mesh.h"

namespace rz {

/// A model as it lies in a pack. Every vertex follows one joint.
struct ModelData {
    static constexpr float distantFineness = 0.25f;

    Mesh mesh;
    /// How far the mesh's facets lie from the curves they stand for.
    float tolerance = 0;
    /// A finer mesh for when the model is large on the screen.
    std::optional<Mesh> closeUp;
    /// A coarse one without outlines, for when it is small.
    std::optional<Mesh> distant;
    Rig rig;
    std::vector<Clip> clips;
    StateMachine machine;
    RZ_FIELDS(mesh, tolerance, closeUp, distant, rig, clips, machine)
};

}  // namespace rz
