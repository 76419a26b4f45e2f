#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace rz {

/// Where a joint is, counted from its parent.
struct JointPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    bool shown = true;
};
using Pose = std::vector<JointPose>;

/// A model's joints, parents first. Joint 0 is the model itself. At rest every joint has the model's own axes.
///
/// Joints named "set:choice" ("eyes:open", "eyes:shut") are looks: one of a set shows at a time, at rest the first.
struct Rig {
    static constexpr int mostJoints = 48;

    struct Joint {
        std::string name;
        int parent = 0;
        Vec3 origin;  ///< in the model's space
        RZ_FIELDS(name, parent, origin)
    };
    std::vector<Joint> joints{Joint{}};
    RZ_FIELDS(joints)

    std::optional<int> find(std::string_view name) const;
    Pose restPose() const;
    /// Shows that joint, and hides the other looks of its set.
    void choose(int look, Pose& pose) const;
    /// For each joint, what takes its vertices to the pose. A hidden joint's matrix is all zero.
    std::vector<Mat4> skin(const Pose& pose) const;
};

}  // namespace rz
