#include "racing/show/Cam_Follow.h"

#include "engine/animation/Tween.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "racing/car/CarController.h"
#include "racing/car/CarZones.h"
#include "racing/car/cupgBody.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceTuning.h"

namespace rz::racing {
namespace {

constexpr float openingSeconds = 2.4f, openingSwing = 125, openingRise = 0.1f;
constexpr float loopViewSeconds = 0.55f;
constexpr float shakeSeconds = 0.35f, shakeReach = 0.03f;
constexpr float zoomDamping = 4;

float yawOf(const Node& node) { return glm::degrees(std::atan2(node.forward().x, node.forward().z)); }

}  // namespace

Cam_Follow::Cam_Follow(CarController& car, Rect viewport) : car_(car), camera_(node().add<Camera>()) {
    camera_.fieldOfView = tuning().camera.fieldOfView;
    camera_.viewport = viewport;
    if (car.playerNumber == 1) node().add<SoundListener>();
}

void Cam_Follow::start() {
    yaw_ = yawOf(car_.node());
    height_ = car_.node().position().y;
    car_.zones.obstacleTouched.connect(*this, [this] { shake_ = 1; });
}

void Cam_Follow::lateUpdate() {
    if (racePaused()) return;
    const float seconds = raceDelta();
    const View view = withLoopView(chase(seconds), seconds);
    node().setPosition(view.eye + shake(seconds));
    node().lookAt(view.target);

    const CameraTuning& settings = tuning().camera;
    const float wanted = car_.boosterSpeed > 0 ? settings.boostedFieldOfView : settings.fieldOfView;
    camera_.fieldOfView = std::lerp(camera_.fieldOfView, wanted, clamp01(zoomDamping * seconds));
}

Cam_Follow::View Cam_Follow::chase(float seconds) {
    const CameraTuning& settings = tuning().camera;
    const Node& car = car_.node();
    // Upside down, a car's nose points backward. It leaves a loop the way it went in, so the yaw waits.
    if (!car_.gravityBody.loop())
        yaw_ += std::remainder(yawOf(car) - yaw_, 360.f) * clamp01(settings.rotationDamping * seconds);
    height_ = std::lerp(height_, car.position().y, clamp01(settings.heightDamping * seconds));
    opening_ = moveToward(opening_, 0, seconds / openingSeconds);

    const float opening = eased(Ease::InOut, opening_);
    const Vec3 target = car.position() + axis::up * settings.targetHeight * (1 - opening);
    Vec3 eye = target - turnAbout(axis::up, yaw_ + openingSwing * opening) * axis::forward * settings.distance;
    eye.y = height_ + settings.targetHeight + settings.height + openingRise * opening;
    return {eye, target};
}

Cam_Follow::View Cam_Follow::withLoopView(View view, float seconds) {
    const LoopZone* loop = car_.gravityBody.loop();
    // It glides out, but cuts back: the way back to the car leads through the loop itself.
    loopShare_ = loop ? moveToward(loopShare_, 1, seconds / loopViewSeconds) : 0;
    if (!loop) return view;
    const float share = eased(Ease::InOut, loopShare_);
    return {glm::mix(view.eye, loop->viewpoint, share), glm::mix(view.target, loop->center, share / 2)};
}

Vec3 Cam_Follow::shake(float seconds) {
    shake_ = moveToward(shake_, 0, seconds / shakeSeconds);
    return Vec3(decorRng().uniform(-1, 1), decorRng().uniform(-1, 1), 0) * shake_ * shakeReach;
}

}  // namespace rz::racing
