/*
 * Sets up the kitchen with a pot for ingredients on one side and a plate for the chicken on the
 * other. The two halves share only the drag behaviour of `KitchenPiece`. The toggles above choose
 * the dish, which `Plating` asks for at the moment of the drop.
 */
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Sprite.h"
#include "minigames/cooking/ListMenu.h"
#include "widgets/Toggle.h"
#include "workshop/Bench.h"
#include "workshop/prototypes/KitchenPieces.h"
#include "workshop/prototypes/PrototypeScenes.h"

namespace rz::workshop {
namespace {

using minigames::Bahan;

constexpr Vec3 potPlace{-1.4f, -1.2f, 1}, platePlace{2.2f, -1.4f, 1};
// The pot's back is at -1, the pieces at 1 and the mask at 2, so wheat is drawn over the back and
// under the mask.
constexpr int pieceOrder = 1, maskOrder = 2;
constexpr int dishesOnOffer = 4;

/// Returns the mask: the pot's front once more, over whatever has fallen in.
Node& addPot(Node& scene) {
    constexpr float width = 3.8f;
    Node& pot = scene.addChild("Pot", potPlace);
    pot.addChild("back").add<Sprite>("castle/kitchen/pot/back", width, -1);
    pot.addChild("front").add<Sprite>("castle/kitchen/pot/front", width);
    // The walls start as triggers and block nothing until the wheat is placed.
    const Collider2DOptions open{.trigger = true};
    pot.addChild("wall1", {-1.2f, 0.2f, 0}).add<Collider2D>(Box2D{{0.2f, 1.2f}}, open);
    pot.addChild("wall2", {0, -0.3f, 0}).add<Collider2D>(Box2D{{2.4f, 0.2f}}, open);
    pot.addChild("wall3", {1.2f, 0.2f, 0}).add<Collider2D>(Box2D{{0.2f, 1.2f}}, open);
    Node& mask = pot.addChild("Mask");
    mask.add<Sprite>("castle/kitchen/pot/front", width, maskOrder);
    mask.setActive(false);
    return mask;
}

void addIngredients(Node& scene) {
    Node& mask = addPot(scene);
    const auto add = [&](const char* name, Vec3 place, Vec3 overPot) -> Node& {
        const Bahan bahan = minigames::bahanNamed(name);
        Node& piece = scene.addChild(name, place);
        piece.add<Sprite>(minigames::pictureOf(bahan), 1.3f, pieceOrder);
        // Each piece has a target of its own above the pot. For wheat it is x = -1.4 + 0.1 = -1.3,
        // so with a radius of 0.5 it drops between the side walls at -2.6 and -0.2.
        piece.add<_Ingredients>(bahan, scene.addChild("Target", potPlace + overPot), mask);
        return piece;
    };
    const Collider2DOptions loose{.trigger = true};
    add("Susu", {-5.4f, -1.1f, 0}, {-1.1f, 1.6f, 0}).add<Collider2D>(Circle2D{0.6f}, loose);
    add("Telur", {-5.4f, -2.5f, 0}, {0, 1.6f, 0}).add<Collider2D>(Circle2D{0.6f}, loose);
    // Without gravity the wheat rests on its spot in the air until `_Ingredients` turns gravity
    // on.
    add("Gandum", {-4.1f, -1.8f, 0}, {0.1f, 1.9f, 0})
        .add<RigidBody2D>(Circle2D{0.5f}, Body2DOptions{.gravityScale = 0});
}

void addPlating(Node& scene, Widget& screen) {
    constexpr float width = 3.4f;
    const auto& menu = cooking::cookbook().Menu;
    Grid& row = addGrid(screen, at(Anchor::Top, {0, -166}, {}), dishesOnOffer, {272, 72}, {12, 0});
    std::vector<Ref<Toggle>> choices;
    for (int dish = 0; dish < dishesOnOffer; ++dish)
        choices.emplace_back(addChoice(row, {}, {menu[dish].nameMenu, menu[dish].dishPicture(), palette::pink}));
    Toggle::group(choices);
    // One dish is chosen from the start. If none were on, the lambda below would return 4, which
    // `Plating` refuses like the fourth dish.
    choices.front()->setOn(true);

    Node& plate = scene.addChild("Plate", platePlace);
    plate.add<Sprite>(menu.front().crockeryPicture(), width);
    Node& piece = scene.addChild("Ayam", {5.1f, -1.6f, 0});
    piece.add<Sprite>(menu.front().piecePicture("ayam"), width, pieceOrder);
    piece.add<Collider2D>(Circle2D{1}, Collider2DOptions{.trigger = true});
    // The list is copied into the lambda, since the local one is gone by the time a piece is
    // dropped.
    piece.add<Plating>(plate, [choices] {
        return int(std::ranges::find_if(choices, [](const auto& choice) { return choice->isOn(); }) - choices.begin());
    });
}

}  // namespace

void buildKitchenPiecesScene(Node& scene) {
    Canvas& screen = addBench(scene, "Dapur Lama");
    addFlatStage(scene, "castle/kitchen/room");
    addHint(screen, "Seret susu dan gandum ke panci, dan ayam ke piring");
    addIngredients(scene);
    addPlating(scene, screen);
}

}  // namespace rz::workshop
