/*
 * Builds two screens: the plate that is laid piece by piece, and the finished dish with its serve
 * button. A drop on the plate runs land(), which turns the pale shape into the real piece, and
 * done() asks the saucers whether they have all been placed. Both screens share dishPlace and
 * dishSize, so the finished dish stands just where it was put together.
 */
#include "minigames/cooking/Plating.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "minigames/frame/Panels.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::cooking {
namespace {

constexpr Vec2 dishSize{600, 480}, dishPlace = workplace + Vec2{0, 20};
constexpr float dropReach = 300;

/// Left and right in turn, each column centred beside the plate.
Layout saucerPlace(int item, int count) {
    // The left column takes the extra item when the count is odd. With five items the left has
    // three, at rows 1, 0 and -1, which is 112, -46 and -204 from the workplace, and the right has
    // two, at 33 and -125.
    const int side = item % 2, inColumn = (count + 1 - side) / 2;
    const float row = float(inColumn - 1) / 2 - float(item / 2);
    return centered(workplace + Vec2{side == 0 ? -490 : 490, 158 * row - 46}, DragBahan::usualSize);
}

void addPlacemat(Widget& parent) {
    addPicture(parent, centered(workplace + Vec2{0, -92}, {740, 330}), "castle/kitchen/placemat");
}

void land(PictureBox& piece) {
    playSound("sound/plate");
    piece.tint = white;
    piece.grey = false;
    piece.run(tween({0.5f, Ease::OutBounce}, [&piece](float t) { piece.node().localPosition.y = 70 * (1 - t); }));
}

}  // namespace

PlatingStation::PlatingStation(const ListMenu& recipe) {
    addPlacemat(*this);
    Widget& dish = addPicture(*this, centered(dishPlace, dishSize), recipe.crockeryPicture());
    dish.node().name = "TargetPlace";
    const int count = int(recipe.plating.size());
    for (int i = 0; i < count; ++i) {
        const std::string picture = recipe.piecePicture(recipe.plating[i]);
        // Added in plating order, so the layers lie right whatever order they are dropped in. The
        // saucer's target is the whole dish, not a spot of the piece's own.
        PictureBox& piece = addPicture(dish, fill(), picture, white.withAlpha(0.2f));
        piece.grey = true;
        BahanPlating.emplace_back(add<DragBahan>("saucer", saucerPlace(i, count), fmt::format("Item{}", i + 1), picture,
                                                 dish, dropReach, [&piece] {
                                                     land(piece);
                                                     return true;
                                                 }));
    }
    add<DragGuide>("Guide", fill(), BahanPlating);
}

bool PlatingStation::done() const {
    // A recipe without plating counts as done at once.
    return std::ranges::all_of(BahanPlating, [](const Ref<DragBahan>& item) { return item->placed(); });
}

FinishedFoodAnimate::FinishedFoodAnimate(const ListMenu& recipe, std::function<void()> onServe) {
    addPlacemat(*this);
    addRays(*this, centered(dishPlace, {720, 720}));
    sway(addPicture(*this, centered({-470, -90}, {440, 440}), minigames::princessPicture("happy")),
         {.bob = 8, .rock = 3, .period = 1.2f});
    sway(addPicture(*this, centered(dishPlace, dishSize), recipe.dishPicture()), {.pulse = 0.025f, .period = 1.2f});
    addTwinkle(*this, centered(dishPlace, dishSize));
    addButton(*this, at(Anchor::BottomRight, {-30, 30}, {270, 92}), {"Sajikan", "prop/bellhop-bell"},
              std::move(onServe));
}

}  // namespace rz::cooking
