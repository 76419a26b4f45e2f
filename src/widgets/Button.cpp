/*
 * Turns presses, Escape and a focused submit into the same click(), and builds the ready-made
 * looks from plates, pictures and labels. A touch sets the down state through setDown(), which
 * tells onHold, and the release clicks if it was a tap. Meanwhile update() drives swell as a
 * spring towards the squashed or the full size, so the other methods only set its target or its
 * starting point. The add functions create the button first and then hang its parts on it as
 * children.
 */
#include "widgets/Button.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "widgets/Basics.h"

namespace rz {

constexpr float squashed = 0.9f;

void Button::click() {
    if (!sound.empty()) playSound(sound);
    // A copy, because a handler may replace itself.
    if (const auto handler = onClick) handler();
}

void Button::update() {
    constexpr float stiffness = 600, damping = 22, longestStep = 1 / 40.f;
    // A damped spring, stepped speed first and then position. It overshoots a little, as the
    // damping is below critical. The cap on the step keeps it stable: at a frame of 0.1 s the same
    // sum would swing wider each time instead of settling.
    const float step = std::min(gameTime().realDelta(), longestStep);
    swellSpeed_ += (((down_ ? squashed : 1) - swell) * stiffness - swellSpeed_ * damping) * step;
    swell += swellSpeed_ * step;
}

void Button::onDisable() {
    // A button hidden while held gets its onHold(false) here, so a pedal does not stay pressed.
    setDown(false);
    swell = 1;
    swellSpeed_ = 0;
}

void Button::onRelease(const Touch&, bool tapped) {
    // Read before setDown() clears it. A press that began while locked never set it.
    const bool wasDown = down_;
    setDown(false);
    if (wasDown && tapped && !locked_) click();
}

bool Button::onBack() {
    if (!answersBack || locked_) return false;
    onSubmit();
    return true;
}

void Button::onSubmit() {
    swell = squashed;
    click();
}

void Button::setDown(bool down) {
    // onHold hears only real changes, so a release followed by onDisable() reports once.
    if (std::exchange(down_, down) != down && onHold) onHold(down);
}

void dressButton(Button& button, const ButtonLook& look) {
    button.plate = addPlate(button, fill(), buttonPlate(look.color.value_or(palette::green)));

    const float height = button.layout.size.y > 0 ? button.layout.size.y : 80;  // a grid sizes its cells later
    const float iconSide = look.icon ? std::min(height * 0.6f, 64.f) : 0, margin = 18,
                lift = button.plate->style.lip / 2;
    if (look.icon) button.icon = addPicture(button, at(Anchor::Left, {margin, lift}, Vec2(iconSide)), look.icon);
    const float indent = look.icon ? iconSide / 2 + 2 : 0;
    button.label = addLabel(button, fill({margin + indent, 10}, {indent, lift}), look.text,
                            outlinedText(std::min(height * 0.4f, 38.f)));
}

Button& addButton(Widget& parent, Layout place, ButtonLook look, std::function<void()> onClick) {
    Button& button = parent.add<Button>(look.text, place, std::move(onClick));
    dressButton(button, look);
    return button;
}

Button& addIconButton(Widget& parent, std::string name, Layout place, PictureRef icon, Color color,
                      std::function<void()> onClick) {
    Button& button = parent.add<Button>(std::move(name), place, std::move(onClick));
    button.plate = addPlate(button, fill(), {.color = color, .corner = 200, .lip = 6, .gloss = true});
    button.icon = addPicture(button, {.offset = {0, 3}, .stretch = Vec2(0.6f)}, std::move(icon));
    return button;
}

Button& addTileButton(Widget& parent, Layout place, ButtonLook look, std::function<void()> onClick) {
    Button& button = parent.add<Button>(look.text, place, std::move(onClick));
    button.plate = addPlate(button, fill(), buttonPlate(look.color.value_or(theme().paper)));
    button.plate->style.slant /= 2;
    button.icon = addPicture(button, {Anchor::Top, {0, -9}, {}, {0.8f, 0.58f}}, look.icon);
    button.label =
        addLabel(button, {Anchor::Bottom, {0, 11}, {-10, 0}, {1, 0.21f}}, look.text, outlinedText(34).onOneLine());
    return button;
}

float uprightControlScale() { return screen().orientation == Orientation::Portrait ? 1.6f : 1; }

Button& addBackButton(Widget& parent, std::function<void()> onClick) {
    const float side = 88 * uprightControlScale();
    Button& button = addIconButton(parent, "Back", at(Anchor::TopLeft, {20, -20}, {side, side + 6}), "ui/icon/back",
                                   palette::gold, std::move(onClick));
    button.sound = "sound/back";
    button.answersBack = true;
    return button;
}

}  // namespace rz
