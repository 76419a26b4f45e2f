/*
 * Turns loudness and keys into the pet's velocity, once a physics step, and reports coins,
 * checkpoints and falls to the game. Each step looks for ground, lets the keys and then the voice
 * act, and passes the outcome to the body and the look. Ground contact renews the right to jump
 * only after both have acted. Outside a live run and during a flight the step does nothing.
 */
#include "minigames/runner/PlayPlayerController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "minigames/runner/PlayGameController.h"

namespace rz::runner {
namespace {

using castle::PetActivity;

constexpr float longestKeyLift = 0.5f;
constexpr int keyPointsPerSecond = 1;

PlayGameController& game() { return *PlayGameController::instancePGC; }

/// Bevelled at the feet, so that a jump that only just reaches a ledge slides up onto it.
Polygon2D outline() {
    return {{{-0.2f, 0}, {0.2f, 0}, {0.55f, 0.45f}, {0.55f, 1.7f}, {-0.55f, 1.7f}, {-0.55f, 0.45f}}};
}

}  // namespace

PlayPlayerController::PlayPlayerController(const RunnerRules& rules, const VoiceControl& voice)
    : rules_(rules), PlayerVoiceControl(voice) {
    // Without friction it cannot cling to a cliff.
    body = node().add<RigidBody2D>(outline(), Body2DOptions{.gravityScale = rules.gravityScale},
                                   Collider2DOptions{.friction = 0});
    look = node().make<PetLook>("Look");
    body->triggerEntered.connect(*this, [this](Collider2D& other) { enter(other.node()); });
    body->contactBegan.connect(*this, [this](const Contact2D& contact) {
        // The pet may touch the river again after its fall; without a live run that no longer
        // counts.
        if (contact.other.node().tag != tag::death || !game().GameStarted) return;
        body->setVelocity({});
        application().vibrate();
        game().PlayerDead();
    });
    hide();
}

void PlayPlayerController::appearAt(Vec3 position) {
    node().setPosition(position);
    show();
    body->setVelocity({});
    // After a fall this counts as a landing, with dust and sound; appear then replaces its squash
    // with a stronger one.
    look->move(PetActivity::Idle, false, true);
    look->appear();
}

void PlayPlayerController::enter(Node& trigger) {
    // Keeps where the pet itself is, so one that crosses in the air comes back at that height and
    // drops onto the platform.
    if (trigger.tag == tag::checkPoint) game().CheckPointPosition = node().position();
    if (trigger.tag != tag::coin) return;
    game().playerGetCoin(trigger.position());
    trigger.setActive(false);
}

void PlayPlayerController::fixedUpdate() {
    if (!game().GameStarted || game().useSpecialSkill) return;
    onGround = !physics2D().overlapCircle(node().position(), rules_.groundCheckRadius, Layers::of(groundLayer)).empty();
    followKeys();
    followVoice();
    // Sideways speed is set anew each step, while the vertical part is kept for gravity and kicks
    // to shape.
    body->setVelocity({moveSpeed, body->velocity().y});
    if (onGround) {
        keyLift_ = 0;
        // A shout or a held key that lasts beyond the landing counts as new, so the pet jumps
        // again.
        kickSpent_ = midair = false;
    }
    look->move(PS, moveSpeed > 0, onGround);
}

void PlayPlayerController::followKeys() {
    if (input().key(Key::W).held) game().PlayergetScoreRun(keyPointsPerSecond);
    const bool wasHeld = std::exchange(spaceHeld_, input().key(Key::Space).held);
    // Letting go ends the lift until the next landing, even if some of the half second is left.
    if (wasHeld && !spaceHeld_) midair = true;
    if (!spaceHeld_ || midair || keyLift_ >= longestKeyLift) return;
    keyLift_ += deltaTime();
    // Repeated each step, this holds the rise at jumpForce: at 10 units a second, half a second
    // lifts the pet about 5 units before gravity takes over.
    kick();
}

void PlayPlayerController::followVoice() {
    const int loudness = PlayerVoiceControl.MicLoudness;
    moveSpeed = loudness >= VoiceControl::runLoudness ? runSpeed : 0;
    // In the air the voice must drop to this mark before another shout can kick.
    if (loudness <= VoiceControl::jumpLoudness) {
        kickSpent_ = false;
        PS = PetActivity::Idle;
    } else if (!std::exchange(kickSpent_, true)) {
        kick();
    } else if (onGround) {
        PS = PetActivity::Walk;
    }
}

void PlayPlayerController::kick() {
    // Replaces the vertical speed rather than adding to it, so a kick is as strong in a fall as
    // from the ground.
    body->setVelocity({body->velocity().x, rules_.jumpForce});
    PS = PetActivity::Jump;
    look->jump();
}

}  // namespace rz::runner
