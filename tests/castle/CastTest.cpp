/*
 * Runs the castle's figures through their animations in simulated time. add puts a figure in the
 * scene and counts its animation events by name, in one counter for the whole test. The tests then
 * set activities or play a state, let time pass and compare states, joints and counts.
 */
#include "castle/cast/Cast.h"
#include "engine/content/Assets.h"
#include "engine/storage/Folders.h"
#include "support/EngineTest.h"

namespace rz::castle {
namespace {

class Cast : public EngineTest {
protected:
    Cast() { assets().mount(Folders::baked() / "castle.pack"); }

    Figure& add(const Character& character) {
        Figure& figure = scene().make<Figure>("Figure", character);
        figure.animator().event.connect(figure, [this](const std::string& name) { ++events[name]; });
        return figure;
    }

    std::map<std::string, int> events;
};

TEST_F(Cast, EveryoneHasAllPicturesAndASignatureThatEndsOnce) {
    std::vector everyone{Character::princess(0), Character::princess(1)};
    for (int id = 0; id < 10; ++id) everyone.push_back(Character::onCard(id));
    for (int id = 0; id < 7; ++id) everyone.push_back(Character::pet(id, 1));

    for (const Character& character : everyone) {
        EXPECT_TRUE(assets().has(character.avatar() + ".picture")) << character.model;
        for (int mood = 0; mood <= int(Character::Mood::Move); ++mood)
            EXPECT_TRUE(assets().has(character.portrait(Character::Mood(mood)) + ".picture")) << character.model;
        add(character).animator().play("signature");
    }
    pass(4);
    // One event from each of the 19 figures; a signature that looped or never ended would alter
    // the sum.
    EXPECT_EQ(events["EndAnimationTouch"], std::ssize(everyone));
}

TEST_F(Cast, ATouchPlaysToItsEndBeforeTheActivityTakesOver) {
    Figure& pet = add(Character::pet(5));
    pet.animator().play("signature");
    // Must wait: after one second the signature still runs, with happy eyes, and after the next
    // captured has taken over.
    pet.set(PetActivity::Captured);
    pass(1);
    EXPECT_EQ(pet.animator().state(), "signature");
    EXPECT_TRUE(pet.renderer().joint("eyes:happy").active());
    EXPECT_FALSE(pet.renderer().joint("eyes:open").active());
    pass(1);
    EXPECT_EQ(pet.animator().state(), "captured");
    EXPECT_EQ(events["EndAnimationTouch"], 1);
}

TEST_F(Cast, AChangeOfStateFadesWithoutAJump) {
    Figure& pet = add(Character::pet(0));
    const Node& body = pet.renderer().joint("figure");
    // A copy, as body follows the animation.
    const float standing = body.position().y;
    pet.set(PetActivity::Captured);
    frames(1);
    // Hardly any rise after one frame rules out a jump; the later check shows that the figure does
    // move.
    EXPECT_LT(body.position().y, standing + 0.02f);
    pass(0.3f);
    EXPECT_GT(body.position().y, standing + 0.1f);
}

TEST_F(Cast, TheKnightLandsOneBlowASwingAndFlinchesOnceAHurt) {
    Figure& knight = add(Character::knight());
    knight.set(KnightActivity::Strike);
    pass(3);
    EXPECT_EQ(events["Attack"], 3);

    knight.animator().setTrigger("Hurt");
    frames(1);
    EXPECT_EQ(knight.animator().state(), "hurt");
    pass(0.8f);
    EXPECT_EQ(knight.animator().state(), "strike");

    // Defeat has to win over the attack flag: the count stays at 3 because no further blow may
    // land.
    knight.animator().setBool("Attacking", true);
    knight.set(KnightActivity::Defeated);
    pass(3);
    EXPECT_EQ(knight.animator().state(), "defeated");
    EXPECT_EQ(events["Attack"], 3);
}

TEST_F(Cast, AFigureMayBeDestroyedFromItsOwnEvent) {
    Figure& pet = add(Character::pet(1));
    // Taken before the destruction, since the handle turns false with the figure while pet itself
    // would dangle.
    const Ref<Figure> handle = pet;
    pet.animator().on("EndAnimationTouch", pet, [&] { pet.node().destroy(); });
    pet.animator().play("signature");
    pass(2);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace rz::castle
