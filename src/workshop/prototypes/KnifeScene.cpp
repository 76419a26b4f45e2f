/*
 * Lays a loaf on a board and moves a knife to wherever the player presses. `Chopper` only moves
 * the node; the cutting follows from the contacts that `Knife` listens to.
 */
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Interface.h"
#include "workshop/Bench.h"
#include "workshop/prototypes/Knife.h"
#include "workshop/prototypes/PrototypeScenes.h"

namespace rz::workshop {
namespace {

// The blade is 1 high, so when lowered its edge is at -1.9, just above the board at -2. Were it to
// go deeper, it would touch the board and try to cut that too.
constexpr float boardTop = -2, raisedHeight = 0.6f, loweredHeight = -1.4f;

/// Brings the knife over each press and chops.
class Chopper : public Component {
    void update() override {
        // A press during a chop is dropped, not queued, so two routines never move the knife at
        // once.
        if (!input().pointer().pressed || ui().holdsPointer() || chopping_.running()) return;
        chopping_ = run(chop(Camera::main()->toWorld(input().pointer().position).x));
    }

    Routine chop(float x) {
        // The first leg goes sideways at full height, so the blade meets the loaf only from above.
        // The three legs take 0.75 seconds in all.
        for (const float height : {raisedHeight, loweredHeight, raisedHeight}) {
            const Vec3 from = node().localPosition, to{x, height, 0};
            co_await tween({0.25f, Ease::InOut}, [&](float t) { node().localPosition = glm::mix(from, to, t); });
        }
    }

    RoutineHandle chopping_;
};

void serveLoaf(Node& boxes) {
    boxes.destroyChildren();
    // Half the height above the board, so that the loaf rests on it.
    CubeCut::addBox(boxes, {0, boardTop + 0.6f, 0}, {5, 1.2f, 1.6f}, white);
}

}  // namespace

void buildKnifeScene(Node& scene) {
    Canvas& screen = addBench(scene, "Potong Kue");
    addHint(screen, "Ketuk di tempat kue mau dipotong");
    Camera& camera = addFlatStage(scene, "castle/kitchen/room");
    // Seen a little from above and from the side, or the blade would be a line.
    scene.find("Backdrop")->setParent(camera.node());
    camera.node().localPosition = {4, 3.5f, -10};
    camera.node().lookAt({});

    Node& board = scene.addChild("Board", {0, boardTop - 0.15f, 0});
    board.localScale = {9, 0.3f, 3};
    board.add<ModelRenderer>("workshop/block").style.tint = rgb(0xe9b872);
    board.add<Collider>(BoxShape{});

    Node& knife = scene.addChild("Knife", {0, raisedHeight, 0});
    knife.add<ModelRenderer>("workshop/knife");
    knife.add<RigidBody>(BoxShape{{0.1f, 1, 2.6f}}, BodyOptions{.kinematic = true}, ColliderOptions{.friction = 0});
    // Comes after the body, because `Knife` looks up the node's `Collider` when it awakes.
    knife.add<Knife>();
    knife.add<Chopper>();

    Node& boxes = scene.addChild("Boxes");
    serveLoaf(boxes);
    addButton(screen, at(Anchor::TopRight, {-24, -24}, {250, 84}), {"Kue baru", "ui/icon/retry"},
              [&boxes] { serveLoaf(boxes); });
}

}  // namespace rz::workshop
