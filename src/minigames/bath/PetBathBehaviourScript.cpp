#include "minigames/bath/PetBathBehaviourScript.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"

namespace rz::bath {
namespace {

/// By pet state. The adult is drawn smaller, so that the same head and body areas fit both.
constexpr float petScale[]{6.6f, 5.3f};

/// Four swings that die away as `t` goes from 0 to 1.
float shiver(float t) { return (1 - t) * std::sin(t * 8 * pi); }

}  // namespace

void PetBathBehaviourScript::SelectPet(int i, int state) {
    VisualAnimator = VisualPet->show(i, state).animator();
    takeBathPose();
    node().localScale = Vec3(0.01f);
    run(scaleTo(node(), Vec3(petScale[state == 0 ? 0 : 1]), {0.6f, Ease::OutBack}));
}

void PetBathBehaviourScript::enjoyWash() {
    if (!VisualAnimator) return;
    takeBathPose();
    playSound("sound/pet-giggle", 1, 1.15f);
    run(tween({1.6f, Ease::Linear},
              [this](float t) { node().localRotation = turnAbout(axis::forward, 7 * shiver(t)); }));
}

void PetBathBehaviourScript::flinch() {
    if (!VisualAnimator) return;
    run(tween({0.5f, Ease::Linear}, [this](float t) {
        VisualAnimator->renderer().style.tint = mix(rgb(0xff7a7a), white, t);
        node().localPosition.x = 0.35f * shiver(t);
    }));
}

}  // namespace rz::bath
