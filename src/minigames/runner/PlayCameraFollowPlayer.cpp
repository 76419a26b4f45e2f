#include "minigames/runner/PlayCameraFollowPlayer.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "minigames/runner/PlayGameController.h"

namespace rz::runner {
namespace {

/// Every layer's picture is this wide, and its right edge continues in its left.
constexpr float tileWidth = 1600 / canvasUnitsPerUnit;
constexpr float lead = 5;  ///< the view's middle lies this far ahead of the pet

}  // namespace

PlayCameraFollowPlayer::PlayCameraFollowPlayer() {
    node().localPosition.x = lead;
    camera = node().addChild("Camera", {0, 0, -30}).add<Camera>();
    camera->orthoSize = 360 / canvasUnitsPerUnit;
    camera->background = rgb(0x6ec6ff);
    generatePoint = node().addChild("GeneratePoint", {15, 0, 0});
    // Far enough behind for the last checkpoint, and all that is seen from it, to outlast any fall.
    destructPoint = node().addChild("PlatformDestructPoint", {-42, 0, 0});

    node().addChild("sky", {0, 0, 20}).add<Sprite>("castle/runner/sky", tileWidth, -6);
    addLayer("castle/runner/clouds", {3.6f, 18}, -5, 0.05f, 0.2f);
    addLayer("castle/runner/mountains", {0.7f, 16}, -4, 0.12f);
    addLayer("castle/runner/meadow", {-2.4f, 14}, -3, 0.4f);
    addLayer("castle/runner/river", {-6.4f, -5}, 5, 1, 0.7f);
    node()
        .addChild("petals", {3, 6, -6})
        .add<Particles>(ParticleStyle{.picture = "prop/cherry-blossom",
                                      .rate = 1.4f,
                                      .lifetime = {6, 8},
                                      .size = {0.25f, 0.45f},
                                      .direction = {-0.6f, -0.8f, 0},
                                      .spread = 20,
                                      .area = {34, 3, 0},
                                      .spin = 80});
    addBounds();
}

void PlayCameraFollowPlayer::addLayer(const char* picture, Vec2 heightAndDepth, int order, float pace, float drift) {
    // Hides the seam. Less than half a pixel, or the tiles would no longer be drawn one texel a pixel.
    constexpr float overlap = 0.3f / canvasUnitsPerUnit;
    Node& strip = node().addChild(picture, {0, heightAndDepth});
    for (const float tile : {0.f, 1.f})
        strip.addChild("tile", {tile * tileWidth, 0, 0}).add<Sprite>(picture, tileWidth + overlap, order);
    layers_.push_back({strip, pace, drift});
}

void PlayCameraFollowPlayer::addBounds() {
    Node& death = node().addChild("Death", {0, waterLevel - 3.4f, 0});
    death.tag = tag::death;
    death.add<Collider2D>(Box2D{{80, 2}});
    // Shout after shout lifts the pet ever higher; this keeps it in view.
    node().addChild("Ceiling", {0, 7, 0}).add<Collider2D>(Box2D{{80, 2}});
}

void PlayCameraFollowPlayer::initializeCamera(Node& pet) {
    pet_ = pet;
    lastPetX_ = pet.position().x;
}

void PlayCameraFollowPlayer::catchUp() {
    const float x = pet_->position().x;
    node().localPosition.x += x - std::exchange(lastPetX_, x);
}

void PlayCameraFollowPlayer::lateUpdate() {
    if (PlayGameController::instancePGC->GameStarted) catchUp();
    age_ += deltaTime();
    for (const Layer& layer : layers_)
        layer.strip->localPosition.x = -glm::mod(node().localPosition.x * layer.pace + age_ * layer.drift, tileWidth);
}

}  // namespace rz::runner
