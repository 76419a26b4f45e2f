/*
 * Works out a rig's pose at a moment of a clip, by laying the tracks' smooth curves and then the
 * chosen looks over the rest pose.
 */
#include "engine/animation/Clip.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace rz {
namespace {

/// Flat at a turning point or a hold, so that a landing foot never sinks through the floor.
Vec3 slope(Vec3 before, Vec3 at, Vec3 after) {
    const Vec3 in = at - before, out = after - at;
    Vec3 result;
    // The harmonic mean stays below twice the smaller step, which prevents overshoot: steps of 1
    // and 3 give 1.5.
    for (int i = 0; i < 3; ++i)
        if (in[i] * out[i] > 0) result[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    return result;
}

Vec3 sample(const std::vector<Vec3>& keys, float time, bool loop) {
    const int count = int(keys.size());
    // A loop has one more span, from the last key back to the first. With 4 keys, time 0.5 is
    // place 2 in a loop and 1.5 otherwise.
    const float place = time * float(loop ? count : count - 1);
    const auto key = [&](int step) {
        const int index = int(place) + step;
        return keys[loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    return glm::hermite(key(0), slope(key(-1), key(0), key(1)), key(1), slope(key(0), key(1), key(2)),
                        glm::fract(place));
}

}  // namespace

Pose Clip::poseAt(float time, const Rig& rig) const {
    time = loop ? glm::fract(time) : clamp01(time);
    Pose pose = rig.restPose();
    for (const Track& track : tracks) {
        const float at = loop ? glm::fract(time * track.cycles + track.phase) : time;
        JointPose& joint = pose[track.joint];
        // A move adds to the rest position, while turn and scale replace what is there. Spin comes
        // after turn, on top of it.
        if (!track.move.empty()) joint.position += sample(track.move, at, loop);
        if (!track.turn.empty()) joint.rotation = fromEuler(sample(track.turn, at, loop));
        if (track.spin != Vec3()) joint.rotation *= fromEuler(track.spin * at);
        if (!track.scale.empty()) joint.scale = sample(track.scale, at, loop);
    }
    // Later looks override earlier ones of the same set.
    for (const Look& look : looks)
        if (look.time <= time) rig.choose(look.joint, pose);
    return pose;
}

}  // namespace rz
