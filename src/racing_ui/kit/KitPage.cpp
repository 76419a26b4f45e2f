/*
 * Builds what the kit's screens share: the header, the opening fade, a card button and a numbered
 * medal. A page sets firstFocus while it is built, and onEnable selects that control at each
 * opening. A page with its own onEnable has to call this one too, or it opens without focus and
 * fade.
 */
#include "racing_ui/kit/KitPage.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Interface.h"
#include "racing_ui/display/RaceSigns.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {

Label& KitPage::addHeader(std::string title, std::function<void()> back) {
    if (back) addBackButton(*this, std::move(back));
    return addRibbon(*this, at(Anchor::Top, {0, -18}, {500, 80}), std::move(title));
}

void KitPage::onEnable() {
    ui().focus.select(firstFocus.get());
    run(tween({0.18f, Ease::Out, true}, [this](float t) { opacity = glm::mix(0.3f, 1.f, t); }));
}

Button& addCardButton(Widget& parent, Layout place, const ButtonLook& look, std::function<void()> onClick) {
    Button& card = parent.add<Button>(look.text, place, std::move(onClick));
    card.plate = addPlate(card, fill(),
                          {.color = look.color.value_or(palette::blue),
                           .corner = 30,
                           .lip = 10,
                           .borderWidth = 6,
                           .shadow = true,
                           .slant = 0.06f});
    // Rays and picture are sized from the card's width alone: a card 300 wide gets rays of 260 by
    // 260 and a picture of 260 by 197.6.
    const float side = place.size.x - 40;
    addRays(card, at(Anchor::Top, {6, -12}, Vec2(side))).tint = white.withAlpha(0.55f);
    card.icon =
        sway(addPicture(card, at(Anchor::Top, {6, -34}, {side, side * 0.76f}), look.icon), {.bob = 5, .rock = 2});
    card.label = addLabel(card, at(Anchor::Bottom, {-6, 72}, {side, 54}), look.text, outlinedText(42).onOneLine());
    return card;
}

// The number's text is half as high as the medal's layout, so a medal 80 high gets text of size
// 40.
void addPlaceMedal(Widget& parent, Layout layout, int place) {
    PictureBox& medal = addPicture(parent, layout, "racing/display/medal", medalColor(place));
    addLabel(medal, {.stretch = Vec2(0.7f)}, std::to_string(place), outlinedText(layout.size.y / 2).onOneLine());
}

}  // namespace rz::racing
