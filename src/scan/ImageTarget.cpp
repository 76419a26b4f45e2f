#include "scan/ImageTarget.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "widgets/Sway.h"

namespace rz::scan {
namespace {

/// At the feet of the printed figure.
constexpr Vec3 standPlace{0, 0.26f, 0.02f};
constexpr float ringWidth = 1.05f;
/// The tracker answers less often than frames are drawn, and never twice quite alike.
constexpr float followRate = 22, turnRate = 10;
/// Degrees above the floor from which the figure is seen, at most.
constexpr float steepestView = 22, deepestLean = 80;

}  // namespace

ImageTarget::ImageTarget(std::string targetName, PictureRef ring)
    : targetName(std::move(targetName)), stand_(node().addChild("Stand", standPlace)) {
    stand_.setActive(false);
    sway(stand_.make<Sprite>("Ring", std::move(ring), ringWidth, -1), {.spin = 24});
}

void ImageTarget::lateUpdate() {
    const bool appears = seen_ && !stand_.activeSelf();
    stand_.setActive(seen_.has_value());
    if (!seen_) return;

    const auto share = [&](float rate) { return appears ? 1 : 1 - std::exp(-rate * deltaTime()); };
    node().localPosition = glm::mix(node().localPosition, seen_->position, share(followRate));
    node().localRotation = glm::normalize(glm::slerp(node().localRotation, seen_->rotation, share(turnRate)));
    leanBack();
    if (appears)
        run(tween({0.45f, Ease::OutBack}, [this](float t) { stand_.localScale = Vec3(glm::mix(0.1f, 1.f, t)); }));
}

// On a card that is held flat to the camera, a figure standing straight would show only the top of its head.
void ImageTarget::leanBack() {
    const Vec3 eye = glm::inverse(node().localRotation) * -node().localPosition;
    const float view = glm::degrees(std::atan2(eye.z, eye.y));
    stand_.localRotation = turnAbout(axis::right, std::clamp(view - steepestView, 0.f, deepestLean));
}

}  // namespace rz::scan
