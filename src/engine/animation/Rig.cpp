/*
 * Finds a rig's joints, builds its poses and turns a pose into matrices for skinning.
 */
#include "engine/animation/Rig.h"

namespace rz {
namespace {

/// With its colon; empty for a joint that is no look.
std::string_view setOf(const Rig::Joint& joint) {
    // Without a colon, npos + 1 wraps round to 0 and the result is empty. "face:smile" gives
    // "face:".
    return std::string_view(joint.name).substr(0, joint.name.find(':') + 1);
}

}  // namespace

std::optional<int> Rig::find(std::string_view name) const {
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? std::nullopt : std::optional(int(found - joints.begin()));
}

Pose Rig::restPose() const {
    Pose pose;
    for (const Joint& joint : joints) {
        const std::string_view set = setOf(joint);
        // Of each set, only the first joint is shown at rest.
        pose.push_back({.position = joint.origin - joints[joint.parent].origin,
                        .shown = set.empty() || &*std::ranges::find(joints, set, setOf) == &joint});
    }
    return pose;
}

void Rig::choose(int look, Pose& pose) const {
    // `look` needs a colon in its name, since every name starts with an empty set.
    const std::string_view set = setOf(joints[look]);
    for (int i = 0; i < std::ssize(joints); ++i)
        if (joints[i].name.starts_with(set)) pose[i].shown = i == look;
}

std::vector<Mat4> Rig::skin(const Pose& pose) const {
    std::vector<Mat4> matrices(joints.size(), Mat4(1));
    // A parent must stand before its children. The zero matrix of a hidden joint passes to all
    // below it.
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const auto& [position, rotation, scale, shown] = pose[i];
        matrices[i] = shown ? matrices[joints[i].parent] * compose(position, rotation, scale) : Mat4(0);
    }
    // Moves each joint's origin to zero before its matrix applies. This needs a loop of its own,
    // because children above build on their parent's unshifted matrix.
    for (std::size_t i = 1; i < joints.size(); ++i) matrices[i][3] = matrices[i] * Vec4(-joints[i].origin, 1);
    return matrices;
}

}  // namespace rz
