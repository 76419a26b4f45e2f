#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/scene/Component.h"

/// Components that were drafted for a claw toy, a centring list and the castle's sound, and that wait for a use.
namespace rz::workshop::drafts {

class RobotBallScript : public Component {};
class UICenterOnClick : public Component {};

struct AudioManagerPendry : Component {
    Ref<SoundSource> BGMPlayer, SFXPlayer;
};

struct SoundManager : Component {
    Ref<SoundSource> BGM;
};

}  // namespace rz::workshop::drafts
