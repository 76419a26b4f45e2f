/*
 * Builds two scenes for trying out motion. In one, a button pushes a bouncing ball about inside
 * four walls; in the other, buttons tilt a plank and a hovering car turns to match the surface
 * beneath it.
 */
#include "workshop/scripts/MotionScenes.h"

#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Sprite.h"
#include "racing/garage/CarFigure.h"
#include "workshop/Bench.h"
#include "workshop/drafts/Components.h"
#include "workshop/scripts/MotionTests.h"

namespace rz::workshop {

void buildJumpScene(Node& scene) {
    // The ceiling lies under the title, so that the ball stays in sight.
    constexpr Vec2 room{12.6f, 4.8f}, roomCenter{0, 0.1f};
    Canvas& screen = addBench(scene, "Uji Loncat");
    addFlatStage(scene, "start/garden");
    // Each wall is a box as large as the room, moved by one room's width or height, so its near
    // side is the room's edge. The floor is centred at 0.1 - 4.8 = -4.7 and its top lies at -2.3,
    // just under the ball's start.
    for (const Vec2& side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}})
        scene.addChild("wall", {roomCenter + side * room, 0}).add<Collider2D>(Box2D{room});

    Node& ball = scene.addChild("Player", {-5, -1.6f, 0});
    ball.add<Sprite>("prop/soccer-ball", 1.3f);
    ball.add<drafts::RobotBallScript>();
    auto& body = ball.add<RigidBody2D>(Circle2D{0.6f}, Body2DOptions{.mass = 1.3f, .drag = 0.2f, .spins = true},
                                       Collider2DOptions{.bounce = 0.55f});
    auto& jump = scene.make<TestingLoncat>("Jump", body);
    addButton(addButtonRow(screen, 1), {}, {"Loncat", "prop/rocket"}, [&jump] { jump.loncat(); }).sound = "sound/boing";
}

void buildSlopeScene(Node& scene) {
    constexpr float steepness = 25;
    Canvas& screen = addBench(scene, "Uji Lereng", racingTheme);
    addFlatStage(scene, "start/speedway");
    Node& plank = scene.addChild("Plank", {0, -0.7f, 0});
    plank.localScale = {6, 0.4f, 3};
    plank.add<ModelRenderer>("workshop/block").style.tint = palette::gold;
    plank.add<Collider>(BoxShape{});

    Node& hovering = scene.addChild("Car");
    hovering.add<test>();
    // The figure's own turn and scale sit on a child, so they stay apart from the rotation that
    // the component changes on the parent.
    Node& figure = hovering.addChild("Figure");
    figure.localScale = Vec3(6);
    figure.localRotation = turnAbout(axis::up, 110);
    racing::addCarFigure(figure, racing::allCars().back());

    Grid& row = addButtonRow(screen, 3, {220, 84});
    for (const auto& [name, angle] : {std::pair{"Naik", steepness}, {"Datar", 0.f}, {"Turun", -steepness}})
        addButton(row, {}, {name, {}, theme().secondary},
                  [&plank, angle = angle] { plank.localRotation = turnAbout(axis::forward, angle); });
}

}  // namespace rz::workshop
