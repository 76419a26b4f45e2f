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

}  // namespace rz::castle
