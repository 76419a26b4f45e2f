#pragma once

#include "racing/track/Track.h"

namespace rz::racing {

class CarController;

/// Follows a car round the circuit: its lap, its progress and the point it should head for. It also turns a car that
/// has spun or tipped gently back.
class CarPathFollow : public Component {
public:
    CarPathFollow(CarController& car, const Track& track) : car_(car), track_(track) {}

    int iLapCounter = 1;
    float progressDistance = 0;  ///< within the lap

    const Track& track() const { return track_; }
    float totalDistance() const { return track_.circuit().Length() * float(iLapCounter) + progressDistance; }
    /// How far the car trails its own progress, which waits at the line while it is on the grid and never goes back.
    float lag() const;
    float targetDistance() const { return progressDistance + lookAhead; }
    /// Ahead on the route, and turned as the road is beside the car.
    TrackPose target() const;
    bool wrongWay() const;

    /// The car has been put down at that place of the route, a little ahead or behind.
    void resumeAt(Vec3 position);

private:
    static constexpr float lookAhead = 1.45f;

    void update() override;
    void fixedUpdate() override;

    void advance(float distance);
    void turnTowardTarget();
    void alignWithSlope();

    CarController& car_;
    const Track& track_;
    bool fixCarRotation = false;
    float wedgedFor_ = 0;
};

/// The angle from the car's nose to a point, in the plane of its wheels; positive to the right.
float bearing(const Node& car, Vec3 point);

}  // namespace rz::racing
