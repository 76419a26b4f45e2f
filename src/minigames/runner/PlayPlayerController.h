#pragma once

#include "engine/physics/RigidBody2D.h"
#include "minigames/runner/PetLook.h"
#include "minigames/runner/RunnerRules.h"
#include "minigames/runner/VoiceControl.h"

namespace rz::runner {

/// The pet's body, whose node is at its feet. Talking makes it run, and each shout kicks it upward, in the air too.
class PlayPlayerController : public Component {
public:
    static constexpr float runSpeed = 5;

    PlayPlayerController(const RunnerRules& rules, const VoiceControl& voice);

    Ref<RigidBody2D> body;
    Ref<PetLook> look;
    bool onGround = true;

    /// Shows it there, at rest.
    void appearAt(Vec3 position);

private:
    void fixedUpdate() override;
    void followKeys();
    void followVoice();
    void kick();
    void enter(Node& trigger);

    const RunnerRules& rules_;
    const VoiceControl& PlayerVoiceControl;
    castle::PetActivity PS = castle::PetActivity::Idle;
    float moveSpeed = 0;
    float keyLift_ = 0;  ///< how long Space has lifted it since it left the ground
    bool kickSpent_ = false, spaceHeld_ = false, midair = false;
};

}  // namespace rz::runner
