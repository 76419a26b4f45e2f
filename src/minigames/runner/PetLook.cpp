/*
 * Turns the state of the run into what is seen and heard. The controller reports its state through
 * move and single events through the other calls; these start particles and sounds and leave a
 * gallop or a squash behind, from which update works out the pose anew each frame. The pose goes
 * on place, not on the figure, so it works even when no figure could be loaded.
 */
#include "minigames/runner/PetLook.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "widgets/Theme.h"

namespace rz::runner {
namespace {

constexpr float figureScale = 1.75f, stridesPerSecond = 3.6f;

}  // namespace

PetLook::PetLook() : place(node().addChild("place")) {
    dust_ = node().add<Particles>(ParticleStyle{.picture = "fx/puff",
                                                .colors = {palette::cream},
                                                .lifetime = {0.35f, 0.6f},
                                                .size = {0.35f, 0.6f},
                                                .growth = 1.8f,
                                                .speed = {0.6f, 1.8f},
                                                .spread = 80},
                                  false);
    stars_ = node()
                 .addChild("stars", {0, 0.9f, -2})
                 .add<Particles>(ParticleStyle{.picture = "fx/star",
                                               .colors = {palette::gold, white, palette::pink},
                                               .rate = 50,
                                               .size = {0.25f, 0.6f},
                                               .growth = 0.2f,
                                               .speed = {1, 4},
                                               .spin = 200},
                                 false);
    constexpr float bandWidth = 0.24f;
    float height = 1.4f;
    // Each band is lowered by 0.216 before it is placed: red at 1.184, orange at 0.968, down to
    // purple at 0.104. At 0.24 wide they overlap slightly, so no gap shows.
    for (const Color color :
         {palette::red, palette::orange, palette::gold, palette::green, palette::sky, palette::purple})
        rainbow_.emplace_back(
            node()
                .addChild("rainbow", {0, height -= bandWidth * 0.9f, 2})
                .add<Trail>(TrailStyle{.paint = {color}, .width = bandWidth, .lifetime = 0.9f, .tapers = false}));
    setFlying(false);
}

void PetLook::move(castle::PetActivity activity, bool running, bool onGround) {
    galloping_ = running && onGround;
    // The old value is replaced on every call, so dust and sound come only on the call that turns
    // air into ground.
    if (!std::exchange(onGround_, onGround) && onGround) {
        squash_ = 0.25f;
        dust_->cloud.emit(node(), 6);
        playSound("sound/land", 0.6f);
    }
    if (!figure) return;
    figure->set(activity);
    figure->renderer().joint("shadow").setActive(onGround);
    figure->face(running || !onGround ? 1 : 0.4f);
}

// squash_ is also the timer: a kick sets it to -0.2 and update takes about 0.08 s to bring it to
// -0.1. Kicks that follow sooner stay silent but renew the stretch.
void PetLook::jump() {
    // A held key or a wavering shout kicks at every step; one sound is enough.
    if (std::exchange(squash_, -0.2f) < -0.1f) return;
    dust_->cloud.emit(node(), 5);
    playSound("sound/jump", 0.7f);
}

void PetLook::setFlying(bool flying) {
    for (const Ref<Trail>& band : rainbow_) band->emitting = flying;
    stars_->emitting = flying;
    // The controller sends no moves during a flight, so this one has to last. The first move on
    // the ground afterwards counts as a landing.
    if (flying) move(castle::PetActivity::Jump, true, false);
}

void PetLook::appear() {
    stars_->cloud.emit(stars_->node(), 24);
    squash_ = 0.5f;
    playSound("sound/pet-hello", 1, 1.15f);
}

void PetLook::update() {
    // A stride that has begun is finished, so the pet always comes to rest on its feet.
    if (galloping_ || stride_ > 0) stride_ += stridesPerSecond * deltaTime();
    if (stride_ >= 1) {
        stride_ = 0;
        if (galloping_) dust_->cloud.emit(node(), 2);
    }
    const float hop = std::sin(stride_ * pi);
    squash_ = moveToward(squash_, 0, 1.3f * deltaTime());
    place->localPosition.y = 0.3f * hop;
    place->localRotation = turnAbout(axis::forward, -10 * hop);
    // A landing's 0.25 gives 1.125 of the width and 0.75 of the height, a kick's -0.2 gives 0.9
    // and 1.2.
    place->localScale = figureScale * Vec3(1 + squash_ / 2, 1 - squash_, 1);
}

}  // namespace rz::runner
