#pragma once

#include "engine/animation/Animator.h"

namespace rz::castle {

/// The values of the animator parameters of the same names.
enum class PetActivity {
    Idle = 0,
    Walk = 1,
    Touched = 2,  ///< stands; play the state "signature" with it
    Eat = 3,
    Sad = 4,
    Cheer = 5,
    Sleep = 6,
    Captured = 7,
    Wave = 8,
    Bath = 9,
    Jump = 11,
    Dead = 99,
};
enum class PrincessActivity { Idle = 0, Walk = 1, Fight = 2, Sad = 4, Cheer = 5, Wave = 8 };
enum class KnightActivity { Idle = 0, Walk = 1, Charge = 2, Strike = 3, Cheer = 5, Wave = 8, Defeated = 9 };

/// Which model a figure or a picture is of.
struct Character {
    std::string model;

    /// `petState` is 0 for the child and 1 for the adult.
    static Character pet(int petId, int petState = 0);
    /// `choice` is 0 or 1.
    static Character princess(int choice);
    static Character knight() { return {"castle/cast/knight"}; }
    static Character sorcerer() { return {"castle/cast/sorcerer"}; }
    static Character fairy() { return {"castle/cast/fairy"}; }
    /// As the cards and the collection book number them: the pets 0 to 6, then the fairy, the knight and the sorcerer.
    static Character onCard(int characterId);

    /// Square pictures of the whole figure, which everyone has.
    enum class Mood { Stand, Wave, Happy, Sad, Move };
    std::string portrait(Mood mood = Mood::Stand) const;
    /// A square picture of the head.
    std::string avatar() const { return model + "/avatar"; }
};

/// One of the cast, alive: `parent.make<Figure>("Pet", Character::pet(5))`.
///
/// It stands on its node's origin with its shadow, and unturned it faces a camera that looks along +z. To the top of
/// the head a child pet is 1 unit tall, an adult 1.3 and a person 1.5; ears, horns and hats add up to 0.6.
///
/// - Every figure has the state "signature", a flourish that ends by itself with the event "EndAnimationTouch".
/// - The knight strikes while he has the flag "Attacking" or the activity `Strike`; each blow is the event "Attack".
/// - The trigger "Hurt" makes a princess or the knight flinch.
/// - The sorcerer and the fairy are played by name. Both have "idle", "cast", "cheer" and "wave"; he also has
///   "SorcererGotHit", "SorcererShuffle", "SorcererLose" and "SorcererWin". Their magic leaves from the joint "muzzle".
class Figure : public Component {
public:
    explicit Figure(const Character& character);

    Animator& animator() const { return animator_; }
    ModelRenderer& renderer() const { return animator_.renderer(); }

    void set(PetActivity activity) { animator_.setInteger("PetActivity", int(activity)); }
    void set(PrincessActivity activity) { animator_.setInteger("PrincessActivity", int(activity)); }
    void set(KnightActivity activity) { animator_.setInteger("KnightActivity", int(activity)); }

    /// Turns smoothly toward +x (1), -x (-1) or the camera (0), never so far that the face is lost.
    void face(float direction) { direction_ = direction; }

protected:
    void update() override;

private:
    Animator& animator_;
    float direction_ = 0, turned_ = 0;
};

}  // namespace rz::castle
