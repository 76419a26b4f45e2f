/*
 * Deals a board of cards and animates them. AddCard chooses a layout, scales it to the table and
 * creates the cards in number order. The animations change only each node's own transform, which
 * is relative to the card's laid-out place, so a zero position and turn mean that the card is at
 * rest.
 */
#include "minigames/study/AddCards.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"

namespace rz::study {
namespace {

constexpr float largestZoom = 1.5f;

/// From a stack under the table's edge.
Routine flyIn(Ref<Card> card, float delay) {
    // Taking away the card's own offset lets all cards start from one common spot.
    const Vec3 stack(Vec2(0, -480) - card->layout.offset, 0);
    card->node().localPosition = stack;
    co_await seconds(delay);
    co_await tween({0.35f, Ease::Out}, [&](float t) {
        card->node().localPosition = stack * (1 - t);
        card->node().localRotation = turnAbout(axis::forward, 50 * (1 - t));
    });
}

}  // namespace

void AddCards::AddCard(int cards) {
    puzzleField->node().destroyChildren();
    listGOKartu.clear();

    // Takes the first layout that is large enough, so the layouts must rise in size and one of
    // them must reach `cards`.
    const BoardLayout& board =
        *std::ranges::find_if(rules_.layouts, [&](const BoardLayout& each) { return cards <= each.upToCards; });
    // Cards fill column by column. 18 cards at 3 per line make a grid of 6 by 3, where card 4 has
    // column 1 and row 1, and so the slot (-1.5, 0) from the middle.
    const Vec2 grid(cards / board.perLine, board.perLine), room = size() / (grid * board.cell);
    const float zoom = std::min({room.x, room.y, largestZoom});
    for (int i = 0; i < cards; ++i) {
        const Vec2 slot = Vec2(i / board.perLine, i % board.perLine) - (grid - 1.f) / 2.f;
        const Layout place =
            centered(Vec2(slot.x, -slot.y) * board.cell * zoom, Card::fullSize * board.cardScale * zoom);
        Card& card = puzzleField->add<Card>(std::to_string(i), place, rules_.BGImageName);
        card.run(flyIn(card, 0.2f * float(i) / float(cards)));
        listGOKartu.emplace_back(card);
    }
    playSound("sound/shuffle");
}

Routine AddCards::whirl(float duration) {
    constexpr float turns = 1.5f, rampShare = 0.2f;
    return tween({duration, Ease::Linear}, [this](float t) {
        // Rises from 0 to 1 in the first fifth and falls back in the last, so the cards begin and
        // end in their places.
        const float caught = eased(Ease::InOut, clamp01(std::min(t, 1 - t) / rampShare));
        for (std::size_t i = 0; i < listGOKartu.size(); ++i) {
            Card& card = *listGOKartu[i];
            const float angle = 2 * pi * (float(i) / float(listGOKartu.size()) + turns * t);
            const Vec2 onRing = size() * 0.42f * Vec2(std::cos(angle), std::sin(angle));
            card.node().localPosition = {(onRing - card.layout.offset) * caught, 0};
            card.node().localRotation = turnAbout(axis::forward, 24 * caught * std::sin(2 * angle));
            card.node().localScale = Vec3(1 - 0.3f * caught);
        }
    });
}

}  // namespace rz::study
