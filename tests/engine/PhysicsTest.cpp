/*
 * Drops a ball through a trigger zone onto a floor, with the 3D and the 2D colliders in turn, then
 * checks ray, overlap and point queries on scenes built by hand. The typed cases share one
 * fixture, in which Space or Plane supplies the bodies, so each expectation must hold in both
 * worlds. Callbacks record or change things while time is run forward with pass() or frames(), and
 * the checks follow.
 */
#include "engine/physics/RigidBody.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

/// The same cases in both worlds.
struct Space {
    using Fixed = Collider;
    // Sizes are full extents: a block 1 high whose centre is at -0.5 has its top at 0.
    static Fixed& block(Node& node, bool trigger) {
        return node.add<Collider>(BoxShape{{10, 1, 10}}, ColliderOptions{.trigger = trigger});
    }
    static RigidBody& ball(Node& node) { return node.add<RigidBody>(SphereShape{0.5f}); }
};
struct Plane {
    using Fixed = Collider2D;
    static Fixed& block(Node& node, bool trigger) {
        return node.add<Collider2D>(Box2D{{10, 1}}, Collider2DOptions{.trigger = trigger});
    }
    static RigidBody2D& ball(Node& node) { return node.add<RigidBody2D>(Circle2D{0.5f}); }
};

// Members are built in the order they are declared, so the floor and the zone stand before the
// ball is added above them. The zone fills heights 2.5 to 3.5, and the ball starts at 5, clear of
// it.
template <class Kind>
struct PhysicsTest : EngineTest {
    typename Kind::Fixed& floor = Kind::block(scene().addChild("floor", {0, -0.5f, 0}), false);
    typename Kind::Fixed& zone = Kind::block(scene().addChild("zone", {0, 3, 0}), true);
    decltype(Kind::ball(std::declval<Node&>())) ball = Kind::ball(scene().addChild("ball", {0, 5, 0}));
};
using Kinds = testing::Types<Space, Plane>;
TYPED_TEST_SUITE(PhysicsTest, Kinds);

TYPED_TEST(PhysicsTest, ABodyFallsThroughATriggerAndComesToRestOnTheFloor) {
    // One string gathers the events of all three signals, so the final comparison checks their
    // order and that none came twice.
    std::string heard;
    auto& ball = this->ball;
    ball.triggerEntered.connect(ball, [&](auto& other) { heard += "enter " + other.node().name; });
    ball.triggerLeft.connect(ball, [&](auto&) { heard += ", leave"; });
    ball.contactBegan.connect(ball, [&](const auto& contact) {
        heard += ", hit " + contact.other.node().name;
        EXPECT_NEAR(contact.normal.y, 1, 0.01);
        // The ball's centre falls from 5 to 0.5, and a fall of 4.5 under 9.81 ends at sqrt(2 *
        // 9.81 * 4.5), about 9.4.
        EXPECT_NEAR(contact.speed, 9.4, 0.5);
    });
    this->pass(3);
    EXPECT_EQ(heard, "enter zone, leave, hit floor");
    EXPECT_NEAR(ball.node().position().y, 0.5, 0.03);
}

TYPED_TEST(PhysicsTest, BodiesFollowTheirNodesAndMoveEveryFrame) {
    Node& ball = this->ball.node();
    // A kinematic body ignores gravity, so after a second the height is still exactly 5.
    this->ball.setKinematic(true);
    this->pass(1);
    EXPECT_EQ(ball.position().y, 5);

    this->ball.setKinematic(false);
    ball.setPosition({20, 9, 0});
    // The floor's centre at 4 puts its top at 4.5, so a ball of radius 0.5 comes to rest at 5.
    // Both nodes are moved directly, and their bodies have to follow.
    this->floor.node().setPosition({20, 4, 0});
    this->frames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = ball.position().y;
        this->frames(1);
        EXPECT_LT(ball.position().y, before) << "also in a frame without a physics step";
    }
    this->pass(2);
    EXPECT_NEAR(ball.position().y, 5, 0.03);
}

TYPED_TEST(PhysicsTest, AnObjectMayBeDestroyedFromItsOwnTriggerOrContact) {
    // A Ref turns false once its node is gone, which the last check relies on. The callbacks
    // destroy the very nodes whose touch is being reported, and the floor with them.
    const Ref<Node> zone = this->zone.node(), ball = this->ball.node();
    this->zone.triggerEntered.connect(*zone, [&](auto&) { zone->destroy(); });
    this->ball.contactBegan.connect(*ball, [&](const auto& contact) {
        ball->destroy();
        contact.other.node().destroy();
    });
    this->pass(3);
    EXPECT_FALSE(zone || ball);
}

TYPED_TEST(PhysicsTest, ASceneMayChangeInTheMiddleOfATouch) {
    // The new scene holds a ball and no floor, so its ball can sink below -5 unless something of
    // the old scene still holds it up.
    scenes().add({1, "next", [](Node& scene) { TypeParam::ball(scene.addChild("ball")); }});
    this->zone.triggerEntered.connect(this->zone, [](auto&) { scenes().load("next"); });
    this->pass(3);
    EXPECT_LT(world().find("ball")->position().y, -5) << "the old floor has gone";
}

using PhysicsQueryTest = EngineTest;

TEST_F(PhysicsQueryTest, RaysAndOverlapsChooseByLayer) {
    Node& ground = scene().addChild("ground");
    ground.layer = 3;
    ground.add<Collider>(MeshShape{{{-5, 0, -5}, {0, 0, 5}, {5, 0, -5}}, {0, 1, 2}});
    auto& post = scene().addChild("post", {0, 1, 0}).add<Collider>(BoxShape{{0.4f, 1, 0.4f}});

    // The direction has length 2, yet distances come back in world units: from height 4 to the
    // post's top at 1.5 is 2.5, and to the ground on layer 3 it is 4.
    const Ray down{{0, 4, 0}, {0, -2, 0}};
    EXPECT_NEAR(physics().raycast(down, 10)->distance, 2.5, 0.02);
    EXPECT_NEAR(physics().raycast(down, 10, Layers::of(3))->distance, 4, 0.001);
    EXPECT_EQ(physics().raycast(down, 10, {}, &post)->normal, axis::up);
    // A reach of 2 ends at height 2, still above the post.
    EXPECT_FALSE(physics().raycast(down, 2));
    EXPECT_EQ(physics().overlapBox({0, 0.4f, 0}, Vec3(1), {}).size(), 2u);
    EXPECT_EQ(physics().overlapBox({0, 0.4f, 0}, Vec3(1), {}, Layers::of(0)), std::vector{&post});
}

TEST_F(PhysicsQueryTest, FlatQueriesAndTriggersSeeNodesThatGameCodeMoves) {
    auto& slot = scene().addChild("slot").add<Collider2D>(Box2D{{2, 2}}, Collider2DOptions{.trigger = true});
    auto& piece = scene().addChild("piece", {9, 0, 0}).add<Collider2D>(Polygon2D{{{-1, -1}, {1, -1}, {0, 1}}});
    int entered = 0;
    piece.triggerEntered.connect(piece, [&](Collider2D&) { ++entered; });
    // At height 0 the triangle's left edge is half a unit left of its centre, so the hit is at 9 -
    // 0.5 = 8.5. The trigger around the ray's start is not reported.
    EXPECT_NEAR(physics2D().raycast({0, 0}, {1, 0}, 20)->distance, 8.5, 0.01);

    piece.node().localPosition = {};
    // No time passes between the move and this query, so the query itself must pick up the node's
    // new place.
    EXPECT_EQ(physics2D().allAt({0, 0}), (std::vector{&piece, &slot}));
    pass(0.2f);
    EXPECT_EQ(entered, 1);

    piece.node().localScale = Vec3(0);
    slot.node().localScale = Vec3(3);
    // Scaled by 3, the slot reaches x = 3 and the circle starts at 2.7. The piece, scaled to
    // nothing, must no longer be found.
    EXPECT_EQ(physics2D().overlapCircle({3.2f, 0}, 0.5f), std::vector{&slot});
}

}  // namespace
}  // namespace rz
