#pragma once

#include "castle/raid/Courtier.h"

namespace rz::castle {

/// The princess. She stands her ground in a raid; once beaten she is gone until the next visit of the hall.
class PrincessAI : public Courtier {
public:
    static constexpr float maxPrincessHealth = 100;

    PrincessAI();

    float PrincessHealth = maxPrincessHealth;

    void TakingDamage(float damage) override;

private:
    float headingSeconds() override { return directionChangeInterval; }
    void update() override;

    float directionChangeInterval;
};

}  // namespace rz::castle
