/*
 * Builds a drivable side view: a row of hills made of thin collider slices, a barrier at each end,
 * and a chassis on two jointed wheels. The backdrop follows the car while the hills stay put in
 * the scene, which gives the sense of travel. Pedal buttons write a direction into the controller
 * while held and zero on release.
 */
#include "workshop/race/HillCarScene.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "workshop/Bench.h"
#include "workshop/race/CarHillController.h"

namespace rz::workshop {
namespace {

// These three are as the picture of a hill has them.
constexpr float hillWidth = 14, hillHeight = 0.9f, soilDepth = 4;
constexpr int hillCount = 8, slicesPerHill = 28;
constexpr float groundLevel = -1.8f, wheelRadius = 0.35f;
constexpr Collider2DOptions grippy{.friction = 0.9f};

/// Keeps the camera and the backdrop abreast of the car.
class Abreast : public Component {
public:
    explicit Abreast(Node& car) : car_(car) {}

private:
    void lateUpdate() override { node().localPosition.x = car_.position().x; }

    Node& car_;
};

// The height is a smoothed triangle, level at both feet and at the top. Slice 14 of 28 gives a
// share of 0.5 and the full 0.9; slice 7 gives x 3.5 and half of it, 0.45.
Vec2 surfaceAt(int slice) {
    const float share = float(slice) / slicesPerHill;
    return {share * hillWidth, hillHeight * glm::smoothstep(0.f, 1.f, 1 - std::abs(2 * share - 1))};
}

void addHills(Node& scene) {
    // One more at either end, beyond the barriers, fills the view.
    for (int index = -1; index <= hillCount; ++index) {
        Node& hill = scene.addChild("Hill", {float(index) * hillWidth, groundLevel, 0});
        // The picture is 0.04 wider than its hill and starts 0.02 early, so neighbours overlap and
        // no seam shows.
        hill.addChild("Picture", {-0.02f, -soilDepth, 0}).add<Sprite>("workshop/hill", hillWidth + 0.04f).pivot = {0,
                                                                                                                   0};
        for (int slice = 0; slice < slicesPerHill; ++slice) {
            const Vec2 from = surfaceAt(slice), to = surfaceAt(slice + 1);
            // Each slice is a convex piece that reaches down to 1 below the hill's foot and shares
            // its edges with the next.
            hill.addChild("Slice").add<Collider2D>(Polygon2D{{from, to, {to.x, -1}, {from.x, -1}}}, grippy);
        }
    }
    for (const float x : {-2.5f, hillWidth * hillCount}) {
        Node& barrier = scene.addChild("Barrier", {x, groundLevel + 0.7f, 0});
        barrier.add<Sprite>("prop/construction", 1.5f, -1);
        barrier.add<Collider2D>(Box2D{{1.2f, 20}});
    }
}

// The wheel is a child of the scene, not of the chassis, so only the joint ties the two together.
// Its place is taken from the chassis, which must already stand where it starts.
WheelJoint2D& addWheel(Node& scene, RigidBody2D& chassis, float x) {
    Node& wheel = scene.addChild("Wheel", chassis.node().position() + Vec3(x, -0.35f, 0));
    wheel.add<Sprite>("workshop/tyre", 2 * wheelRadius, 2);
    return wheel.add<WheelJoint2D>(
        chassis, wheel.add<RigidBody2D>(Circle2D{wheelRadius}, Body2DOptions{.mass = 60, .spins = true}, grippy));
}

CarHillController& addCar(Node& scene) {
    // The wheels' undersides start at -1.8 + 0.9 - 0.35 - 0.35 = -1.6, slightly above the dip
    // between two hills, and the car settles from there.
    Node& car = scene.addChild("Car", {0, groundLevel + 0.9f, 0});
    car.add<Sprite>("workshop/buggy", 2.7f, 1).pivot.y = 0.24f;
    auto& chassis = car.add<RigidBody2D>(Box2D{{2.6f, 0.4f}}, Body2DOptions{.mass = 400, .drag = 0.2f, .spins = true});
    WheelJoint2D& back = addWheel(scene, chassis, -0.95f);
    return car.add<CarHillController>(back, addWheel(scene, chassis, 0.95f));
}

}  // namespace

void buildHillCarScene(Node& scene) {
    Canvas& screen = addBench(scene, "Mobil Bukit", racingTheme);
    Node& stage = scene.addChild("Stage");
    addFlatStage(stage, "start/speedway");
    addHills(scene);
    CarHillController& car = addCar(scene);
    stage.add<Abreast>(car.node());

    Grid& row = addButtonRow(screen, 3, {220, 84});
    const auto addPedal = [&](ButtonLook look, float direction) {
        Button& pedal = addButton(row, {}, std::move(look), [] {});
        pedal.focusable = false;
        pedal.onHold = [car = Ref<CarHillController>(car), direction](bool down) {
            if (car) car->pedal = down ? direction : 0;
        };
    };
    addPedal({"Mundur", "ui/icon/back", palette::orange}, -1);
    addButton(row, {}, {"Ulangi", "ui/icon/retry", palette::blue}, [] {
        scenes().load(scenes().activeName());
    }).focusable = false;
    addPedal({"Maju", "ui/icon/next"}, 1);
}

}  // namespace rz::workshop
