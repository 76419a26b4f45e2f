/*
 * Builds a card from stacked layers and switches which of them are seen. Each change of side goes
 * through showSide, where an empty picture stands for the back. A turn calls it when the card is
 * edge on, while showBack and showMatched call it at once.
 */
#include "minigames/study/Card.h"

#include "engine/animation/Tween.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::study {
namespace {

// Shorter than halfTurnSeconds (0.22), so the card is fully edge on before its side changes.
constexpr float quarterTurnSeconds = 0.2f;
constexpr PlateStyle openFace{.color = white, .corner = 14, .border = palette::pink, .borderWidth = 5};
constexpr PlateStyle matchedFace{.color = rgb(0xfff3c4), .corner = 14, .border = palette::gold, .borderWidth = 5};

}  // namespace

Card::Card(PictureRef back) {
    node().tag = "CardTag";
    // The controller plays the sound instead, and only for a pick that it accepts.
    sound.clear();
    body_ = addGroup("body");
    addPlate(*body_, fill({1, 1}, {0, -4}), {.color = black.withAlpha(0.28f), .corner = 14});
    back_ = addPicture(*body_, fill(), back);
    face_ = addPlate(*body_, fill(), openFace);
    found_ = addRays(*face_, fill({7, 7}));
    picture_ = addPicture(*face_, fill({11, 11}), {});

    hintMark = body_->addGroup("hint");
    sway(addPlate(*hintMark, fill({-7, -7}), {.color = rgb(0x8dff7a), .corner = 20}),
         {.pulse = 0.025f, .period = 0.8f});
    // The mark needs its own copy of the back, as its green plate would cover the card's.
    addPicture(*hintMark, fill(), back);
    addTwinkle(*hintMark, fill());
    sway(addPicture(*hintMark, fill({10, 10}, {0, -14}), "prop/backhand-index-pointing-up"),
         {.bob = 8, .period = 0.8f});
    hintMark->hide();

    specialMark = sway(addPicture(*body_, at(Anchor::TopRight, {10, 12}, {54, 54}), "castle/study/double"),
                       {.rock = 8, .pulse = 0.08f, .period = 1.2f});
    specialMark->hide();
    showBack();
}

void Card::showSide(PictureRef picture) {
    back_->show(!picture);
    face_->show(bool(picture));
    // Undoes what showMatched sets, apart from `touchable`, which is left to the callers.
    face_->style = openFace;
    found_->hide();
    picture_->picture = std::move(picture);
}

void Card::showMatched(PictureRef picture) {
    showSide(std::move(picture));
    face_->style = matchedFace;
    found_->show();
    touchable = false;
}

void Card::turn(PictureRef picture) {
    // A turn still waiting for its halfway point would otherwise put its older side over the new
    // one.
    turn_.stop();
    turn_ = run(turnOver(std::move(picture)));
}

Routine Card::turnOver(PictureRef picture) {
    // `t` is 1 with the card edge on, when it has also risen a little toward the player.
    const auto tilt = [this](float t) { body_->node().localScale = {std::cos(t * pi / 2), 1 + 0.12f * t, 1}; };
    // Runs beside this routine instead of being awaited, so the side changes after exactly
    // halfTurnSeconds, whatever the length of the tween.
    run(tween({quarterTurnSeconds, Ease::Linear}, tilt));
    co_await seconds(halfTurnSeconds);
    showSide(picture);
    co_await tween({quarterTurnSeconds, Ease::Linear}, [&](float t) { tilt(1 - t); });
}

}  // namespace rz::study
