#pragma once

#include "castle/cast/Cast.h"
#include "widgets/Bar.h"

namespace rz::castle {

class SorcererAI;

/// Whom the sorcerer's magic can hurt.
class ITakingDamage {
public:
    virtual void TakingDamage(float damage) = 0;

protected:
    ~ITakingDamage() = default;
};

/// A health bar that floats over an actor of the hall.
Bar& addHealthBar(Node& actor, float height, Color color);

/// What the princess and the knight share: they stroll along the strip, and turn to the sorcerer while he raids.
class Courtier : public Component, public ITakingDamage {
public:
    bool standing() const { return live() && !fallen_; }
    bool fallen() const { return fallen_; }
    /// The raid is over.
    void DefeatSorcerer() { Enemy = nullptr; }

protected:
    /// `lane` keeps the figure behind the pets and clear of the other courtier.
    Courtier(const Character& character, float lane, float walkingSpeed);

    /// How long the heading that is being chosen lasts.
    virtual float headingSeconds() = 0;

    void onEnable() override;
    /// One frame of walking or standing.
    void stroll();
    void faceEnemy();
    void flinch(float healthShare);

    Ref<Figure> Visual;
    Ref<Bar> HealthSlider;
    Ref<SorcererAI> Enemy;
    float speed;
    bool Walking = false, fallen_ = false;

private:
    Routine wander();

    int direction_ = 1;
};

}  // namespace rz::castle
