/*
 * Builds an icon and a line of text that start hidden, and springs them in on each enabling.
 */
#include "photo/Hint.h"

#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::photo {

Hint::Hint(PictureRef icon, std::string text) : Plate(cardPlate(theme().paper)) {
    sway(addPicture(*this, at(Anchor::Left, {16, 2}, {64, 64}), std::move(icon)), {.bob = 4, .period = 1});
    addLabel(*this, fill({54, 8}, {36, 2}), std::move(text), inkText(28));
    hide();
}

void Hint::onEnable() {
    constexpr float readingSeconds = 4;
    popIn(*this);
    // `stays` is read as the hint is shown, so setting it later does not stop a running timer.
    if (!stays) after(readingSeconds, [this] { hide(); });
}

}  // namespace rz::photo
