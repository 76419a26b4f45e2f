/*
 * Turns the pointer's path into cuts. While a press lasts, each frame moves the blade to the
 * pointer and measures the stroke since the last frame; if it is quick enough, the physics world
 * is searched along it and the viruses newly touched are sliced. previousPosition and touching_
 * carry the state from frame to frame, and a new press or a release clears touching_.
 */
#include "minigames/bath/BathSlice.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Interface.h"

namespace rz::bath {
namespace {

constexpr float bladeRadius = 0.4f;
constexpr int drawingOrder = 10;

/// The measure is distance times frame length, which shrinks with the square of the frame rate. A screen faster than
/// 60 Hz is therefore judged as one of 60, or it would take a swipe that no child makes.
float cuttingVelocity(float distance, float frame) {
    // A speed of 60 units a second gives 60 / 3600, about 0.017, at both 60 Hz and 120 Hz, but 60
    // / 900, about 0.067, at 30 Hz. A frame of length 0 counts as no movement.
    const float judgedFrame = std::max(frame, 1 / 60.f);
    return frame > 0 ? distance / frame * judgedFrame * judgedFrame : 0;
}

/// The viruses anywhere along a stroke, so that a quick one cannot jump over them between two frames.
std::vector<BathEnemyBehaviour*> virusesAlong(Vec2 from, Vec2 to) {
    std::vector<BathEnemyBehaviour*> found;
    // Steps stay shorter than the radius, so neighbouring circles overlap: a stroke of 1 unit
    // gives 1 + int(2.5) = 3 steps of 0.33. The start itself is left out, as the stroke before
    // ended there.
    const int steps = 1 + int(glm::distance(from, to) / bladeRadius);
    for (int step = 1; step <= steps; ++step)
        for (Collider2D* collider : physics2D().overlapCircle(glm::mix(from, to, float(step) / steps), bladeRadius)) {
            auto* virus = collider->node().tryGet<BathEnemyBehaviour>();
            if (virus && std::ranges::count(found, virus) == 0) found.push_back(virus);
        }
    return found;
}

}  // namespace

BathSlice::BathSlice(const BathRules& rules, Camera& camera) : rules_(rules), cam(camera) {
    node().tag = tag::blade;
    Node& tip = node().addChild("tip", inFront);
    bladeTrail = tip.add<Trail>(TrailStyle{.width = 1.1f, .lifetime = 0.32f});
    core_ = tip.add<Trail>(TrailStyle{.width = 0.4f, .lifetime = 0.26f});
    glitter_ = tip.add<Particles>(ParticleStyle{.rate = 50, .size = {0.4f, 0.9f}, .growth = 0.2f, .spin = 120}, false);
    VFXSlash = tip.addChild("VFXSlash")
                   .add<Particles>(ParticleStyle{.picture = "fx/ring",
                                                 .burst = 1,
                                                 .lifetime = {0.3f, 0.3f},
                                                 .size = {2, 2},
                                                 .growth = 2.4f,
                                                 .speed = {}},
                                   false);
    wand_ = tip.addChild("wand").add<Sprite>(PictureRef(), 2.8f, drawingOrder + 2);
    wand_->pivot = {0.38f, 0.64f};
    bladeTrail->order = drawingOrder;
    core_->order = glitter_->order = VFXSlash->order = drawingOrder + 1;
    ChangeBlade(0);
    setCutting(false);
}

void BathSlice::ChangeBlade(int type) {
    const VirusKind& kind = rules_.viruses.at(type);
    bladeTrail->style.paint.color = kind.color;
    glitter_->cloud.style.colors = {kind.color, white};
    wand_->picture = kind.blade;
}

Vec2 BathSlice::pointerPlace() const { return cam->toWorld(input().pointer().position); }

void BathSlice::update() {
    const Touch& pointer = input().pointer();
    if (pointer.pressed && !ui().holdsPointer()) {
        // Otherwise the first stroke would run from where the last swipe ended.
        previousPosition = pointerPlace();
        setCutting(true);
    } else if (pointer.released) {
        setCutting(false);
    }
    if (isCutting) cutTo(pointerPlace());
}

void BathSlice::setCutting(bool cutting) {
    isCutting = bladeTrail->emitting = core_->emitting = glitter_->emitting = cutting;
    wand_->show(cutting);
    touching_.clear();
}

void BathSlice::cutTo(Vec2 point) {
    // The place moves on even when the stroke is too slow, so a slow drag cannot save up distance
    // for one quick cut.
    const Vec2 from = std::exchange(previousPosition, point);
    node().setPosition({point, 0});
    if (cuttingVelocity(glm::distance(from, point), deltaTime()) <= rules_.minCuttingVelocity) return;

    // A virus is sliced when the blade comes upon it, not again on each frame that the blade stays
    // there. A fast stroke has to miss it first, since slow ones return above and leave touching_
    // unchanged.
    const auto touchedBefore = std::exchange(touching_, {});
    for (BathEnemyBehaviour* virus : virusesAlong(from, point)) {
        touching_.insert(&virus->node());
        // An earlier slash in this loop may have hidden it.
        if (virus->shown() && !touchedBefore.contains(&virus->node())) slash(*virus);
    }
}

void BathSlice::slash(BathEnemyBehaviour& virus) {
    playSound("sound/slash", 1, decorRng().uniform(0.9f, 1.15f));
    VFXSlash->node().setPosition(virus.node().position() + inFront);
    VFXSlash->play();
    virus.meetBlade();
}

}  // namespace rz::bath
