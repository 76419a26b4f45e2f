#pragma once

#include <array>

#include "engine/physics/RigidBody.h"

namespace rz::racing {

/// Four rays that hold the body up as sprung and damped wheels would.
class Suspension {
public:
    /// In the car's axes: front right, front left, rear right, rear left.
    static constexpr std::array<Vec3, 4> RayCastWheels{
        {{0.11f, 0, 0.16f}, {-0.11f, 0, 0.16f}, {0.11f, 0, -0.16f}, {-0.11f, 0, -0.16f}}};
    /// The length of each ray.
    static constexpr float dis = 0.2f;

    /// How far above level ground a resting car's origin is.
    static float rideHeight();

    int NumberOfWheelThatTouchGround = 0;

    void carry(RigidBody& body, bool coasting);
    bool touches(int wheel) const { return reach_[wheel] < dis; }
    /// From the wheel's point down to the ground, or to where the wheel hangs.
    float reach(int wheel) const { return reach_[wheel]; }

private:
    void blendPushDirection(const RigidBody& body, bool coasting);

    std::array<float, 4> reach_{dis, dis, dis, dis}, compression_{};
    /// The springs push along the car's up axis by `Slide_01` and straight up by `Slide_02`.
    float Slide_01 = 1, Slide_02 = 0;
    float Slide_03 = 0;  ///< how long the present blend has been under way
};

}  // namespace rz::racing
