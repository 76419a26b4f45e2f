/*
 * Checks that a model's animator changes state, pose and events as its description says, and that
 * tweens reach their goals and stop when they should. The fixture puts a renderer and an animator
 * on one node and collects the event names it hears, so a test sets parameters, lets time pass and
 * compares. The tween tests run their routines on an owner apart from the node that moves, which
 * tells the end of the node from the end of the owner.
 */
#include "bake/model/Animations.h"
#include "bake/model/MeshBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

/// A ball that walks while it stands, hops at a trigger, lands at 80 % of the hop, and sits while "Tired" is 2.
ModelRef hopper() {
    // The sit clip has a single key, so its pose stands at y = -0.2 for as long as it plays, a
    // fixed value that a test can compare once the fade is over.
    const Json description = Json::parse(R"({
        "parts": {"body": {"joint": true, "ball": 0.5}},
        "clips": {
            "walk": {"seconds": 0.5, "loop": true, "joints": {"body": {"move": [[0, 0, 0], [0.1, 0, 0]]}}},
            "hop": {"seconds": 1, "then": "walk", "events": {"Landed": 0.8},
                    "joints": {"body": {"move": [[0, 0, 0], [0, 1, 0], [0, 0, 0]]}}},
            "sit": {"seconds": 1, "loop": true, "joints": {"body": {"move": [[0, -0.2, 0]]}}}},
        "animator": {"start": "walk", "transitions": [
            {"to": "hop", "when": {"Jump": 1}},
            {"from": ["walk"], "to": "sit", "when": {"Tired": 2}},
            {"from": ["sit"], "to": "walk", "when": {"Tired": 0}}]}})");
    ModelData model = bake::buildMesh(description);
    bake::addAnimations(model, bake::strictly<bake::Part>(description));
    return ModelRef(std::move(model));
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Node& figure = scene().addChild("figure");
        figure.add<ModelRenderer>(hopper());
        animator = figure.add<Animator>();
        animator->event.connect(*animator, [this](const std::string& name) { heard.push_back(name); });
    }

    Ref<Animator> animator;
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceWithItsEventsAndThenWhatFollows) {
    frames(3);
    EXPECT_EQ(animator->state(), "walk");
    animator->setTrigger("Jump");
    frames(1);
    EXPECT_EQ(animator->state(), "hop");
    EXPECT_EQ(animator->integer("Jump"), 0) << "the trigger is spent";

    // The hop has just begun, so 0.7 s falls short of the event at 0.8 s, 0.9 s is past it, and
    // 1.1 s is past the clip's one second, where "then" leads back to walk.
    pass(0.7f);
    EXPECT_TRUE(heard.empty());
    pass(0.2f);
    EXPECT_EQ(heard, std::vector<std::string>{"Landed"});
    pass(0.2f);
    EXPECT_EQ(animator->state(), "walk");
    pass(2);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnimatorTest, ParametersChooseTheStateAndAnUnknownOneIsAMistake) {
    animator->setInteger("Tired", 2);
    frames(1);
    EXPECT_EQ(animator->state(), "sit");
    EXPECT_GT(animator->renderer().joint("body").localPosition.y, -0.1f) << "it fades from one pose to the next";
    pass(0.3f);
    EXPECT_NEAR(animator->renderer().joint("body").localPosition.y, -0.2f, 1e-4f);
    animator->setInteger("Tired", 0);
    frames(1);
    EXPECT_EQ(animator->state(), "walk");
    EXPECT_THROW(animator->setInteger("Hungry", 1), std::runtime_error);
}

TEST_F(AnimatorTest, AnObjectMayBeDestroyedFromItsOwnAnimationEvent) {
    const Ref<Node> figure = animator->node();
    // The handler ends the node while the animator is still sending the event, so the animator
    // must get through the rest of that step.
    animator->on("Landed", *animator, [figure] { figure->destroy(); });
    animator->play("hop");
    pass(1);
    EXPECT_FALSE(figure || animator);
}

using TweenTest = EngineTest;

TEST_F(TweenTest, ATweenEndsExactlyOnItsValueAndEndsEarlyWhenItsNodeGoes) {
    Component& owner = scene().make<Component>("owner");
    Node& box = scene().addChild("box");
    const RoutineHandle moving = owner.run(moveTo(box, {2, 0, 0}, {0.5f, Ease::OutBack}));
    float farthest = 0;
    // The position is read before each frame, and 40 frames outlast the half second of the tween.
    for (int frame = 0; frame < 40; ++frame, frames(1)) farthest = std::max(farthest, box.localPosition.x);
    EXPECT_GT(farthest, 2) << "it overshoots";
    EXPECT_EQ(box.localPosition.x, 2);
    EXPECT_FALSE(moving.running());

    const RoutineHandle growing = owner.run(scaleTo(box, Vec3(3), {1}));
    frames(10);
    // The owner lives on, so only the loss of the box can end this one-second routine after ten
    // frames.
    box.destroy();
    frames(1);
    EXPECT_FALSE(growing.running());
}

TEST_F(TweenTest, APauseHoldsATweenUnlessItRunsOnRealTime) {
    Component& owner = scene().make<Component>("owner");
    Node& box = scene().addChild("box");
    owner.run(moveTo(box, {1, 0, 0}, {1, Ease::Linear}));
    // The third option puts this tween on real time; the one above stays on game time, which
    // stands still at scale 0.
    owner.run(scaleTo(box, Vec3(2), {1, Ease::Linear, true}));
    gameTime().scale = 0;
    pass(1.1f);
    EXPECT_EQ(box.localPosition.x, 0);
    EXPECT_EQ(box.localScale.x, 2);
}

}  // namespace
}  // namespace rz
