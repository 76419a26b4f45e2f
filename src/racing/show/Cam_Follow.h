#pragma once

#include "engine/render/Camera.h"

namespace rz::racing {

class CarController;

/// A player's view: it chases the car, and steps aside to watch it through a loop.
class Cam_Follow : public Component {
public:
    Cam_Follow(CarController& car, Rect viewport);

private:
    struct View {
        Vec3 eye, target;
    };

    void start() override;
    void lateUpdate() override;

    View chase(float seconds);
    View insideTheRails(View view, float seconds);
    View withLoopView(View view, float seconds);
    Vec3 shake(float seconds);

    CarController& car_;
    Camera& camera_;
    float yaw_ = 0, height_ = 0;
    float opening_ = 1;  ///< how much is left of the swing round the car with which a race opens
    float loopShare_ = 0, shake_ = 0;
    Vec3 railPush_{0};
};

}  // namespace rz::racing
