#pragma once

#include "castle/raid/Courtier.h"

namespace rz::castle {

/// The guard knight, who charges the sorcerer. His wounds are saved; once defeated, only a card brings him back.
class KnightAI : public Courtier {
public:
    KnightAI();

    void TakingDamage(float damage) override;
    /// One blow, at the moment his animation lands it.
    void Attack();

private:
    float headingSeconds() override;
    void update() override;
    void engage();
    void fall();
};

/// On the knight's figure: passes the moment of his blow on to him.
class KnightAIBridge : public Component {
public:
    KnightAIBridge(KnightAI& knight, Animator& animator) : KAI(knight) {
        animator.on("Attack", *this, [this] { Attack(); });
    }

    void Attack() { KAI->Attack(); }

private:
    Ref<KnightAI> KAI;
};

}  // namespace rz::castle
