#pragma once

#include "engine/render/Sprite.h"
#include "minigames/bath/BathRules.h"

namespace rz::bath {

class BathGameController;

/// A virus. Each time it is shown it drifts upward for a while, and then dashes at the pet.
class BathEnemyBehaviour : public Component {
public:
    BathEnemyBehaviour(BathGameController& game, int type, bool special);

    const int TipeVirus;
    const bool specialVirus;
    bool Agresive = false;

    const VirusKind& kind() const { return kind_; }
    void meetBlade();
    void DestroyVirus() { hide(); }

private:
    void onEnable() override;
    void fixedUpdate() override;
    void update() override;
    void meetPet();

    BathGameController& BGC;
    const VirusKind& kind_;
    Ref<Sprite> look_;
    Ref<Node> anger_;
    Vec3 direction, TargetAttack;
    float age_ = 0, shrug_ = 0;
};

}  // namespace rz::bath
