#include "racing/show/Cam_Follow.h"

#include "engine/animation/Tween.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "racing/car/CarController.h"
#include "racing/car/CarRespawn.h"
#include "racing/car/CarZones.h"
#include "racing/car/cupgBody.h"
#include "racing/race/PauseManager.h"
#include "racing/race/RaceLayers.h"
#include "racing/race/RaceTuning.h"

namespace rz::racing {
namespace {

constexpr float openingSeconds = 2.4f, openingSwing = 125, openingRise = 0.1f;
constexpr float loopViewSeconds = 0.55f;
constexpr float shakeSeconds = 0.35f, shakeReach = 0.03f;
constexpr float zoomDamping = 4;
constexpr float railClearance = 0.2f, railDamping = 14;
/// A camera that a rail has pushed right over its car rises by this much, and looks at the road this far ahead.
constexpr float overheadRise = 1.1f, overheadLead = 0.4f;

float yawOf(const Node& node) { return glm::degrees(std::atan2(node.forward().x, node.forward().z)); }

/// The shortest level move that brings `eye` clear of a rail between it and the car. Props all stand beyond the rails.
Vec3 pushOffRail(Vec3 car, Vec3 eye) {
    const Vec3 from{car.x, eye.y, car.z}, back = eye - from;
    const auto hit = physics().raycast({from, back}, 2 * glm::length(back), Layers::of(layer::rail));
    if (!hit) return Vec3(0);
    const Vec3 inward = normalizedOrZero(hit->normal * Vec3(1, 0, 1)) * -glm::sign(glm::dot(hit->normal, back));
    return inward * std::max(0.f, railClearance - glm::dot(eye - hit->point, inward));
}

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
    const View view = withLoopView(insideTheRails(chase(seconds), seconds), seconds);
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

Cam_Follow::View Cam_Follow::insideTheRails(View view, float seconds) {
    const Vec3 car = car_.node().position();
    // The opening swing looks in from beside the grid, and a loop has a view of its own.
    const bool chasing = opening_ == 0 && !car_.gravityBody.loop() && !car_.respawn.lifted();
    railPush_ = glm::mix(railPush_, chasing ? pushOffRail(car, view.eye) : Vec3(0), clamp01(railDamping * seconds));

    const Vec3 eye = view.eye + railPush_;
    const float overhead = clamp01(1 - std::hypot(eye.x - car.x, eye.z - car.z) / tuning().camera.distance);
    const Vec3 roadAhead = car + turnAbout(axis::up, yaw_) * axis::forward * overheadLead;
    return {eye + axis::up * overheadRise * overhead, glm::mix(view.target, roadAhead, overhead)};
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
