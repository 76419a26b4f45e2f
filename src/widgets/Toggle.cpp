/*
 * Adds a lasting on/off state to a button and builds three looks for it. A player's tap goes
 * through `click`, which changes the state and reports it; code that calls `setOn` gets the same
 * redraw through `showState` but no `onChange`. Each look is a closure over the widgets made for
 * it.
 */
#include "widgets/Toggle.h"

#include "widgets/Basics.h"

namespace rz {

void Toggle::setOn(bool on) {
    on_ = on;
    if (showState) showState(on);
    if (!on) return;
    // The recursion ends at one level, since `setOn(false)` returns above.
    for (const Ref<Toggle>& other : group_)
        if (other && other != this) other->setOn(false);
}

void Toggle::click() {
    // A lit member of a group stays lit when tapped, yet the base click still runs.
    const bool changes = group_.empty() || !on_;
    if (changes) setOn(!on_);
    Button::click();
    if (changes && onChange) onChange(on_);
}

void Toggle::group(const std::vector<Ref<Toggle>>& toggles) {
    for (const Ref<Toggle>& toggle : toggles) toggle->group_ = toggles;
}

Toggle& addCheckBox(Widget& parent, std::string name, Layout place, std::string text) {
    constexpr float side = 52, indent = (side + 14) / 2;
    Toggle& toggle = parent.add<Toggle>(std::move(name), place);
    toggle.plate = addPlate(toggle, at(Anchor::Left, {}, Vec2(side)),
                            {.corner = 15, .border = theme().secondary, .borderWidth = 4});
    toggle.icon = addPicture(*toggle.plate, fill({8, 8}), "ui/icon/check");
    toggle.label = addLabel(toggle, fill({indent, 0}, {indent, 0}), std::move(text), inkText(24).aligned(Anchor::Left));
    // The theme's colour is copied here, so a later `useTheme` leaves this box as it is.
    toggle.showState = [&toggle, chosen = theme().secondary](bool on) {
        toggle.plate->style.color = on ? chosen : white;
    };
    return toggle;
}

Toggle& addSwitch(Widget& parent, std::string name, Layout place) {
    Toggle& toggle = parent.add<Toggle>(std::move(name), place);
    toggle.plate = addPlate(toggle, centered({}, {112, 58}), {.corner = 100, .borderWidth = 4});
    Plate& knob = addPlate(*toggle.plate, centered({}, {46, 48}), {.corner = 100, .lip = 3});
    toggle.showState = [&toggle, &knob](bool on) {
        toggle.plate->style.color = on ? palette::green : palette::slate;
        toggle.plate->style.border = shadeOf(toggle.plate->style.color);
        knob.layout.offset.x = on ? 27 : -27;
    };
    return toggle;
}

Toggle& addChoice(Widget& parent, Layout place, ButtonLook look) {
    Toggle& toggle = parent.add<Toggle>(look.text, place);
    dressButton(toggle, look);
    const Color lit = look.color.value_or(theme().frame), unlit = theme().well;
    toggle.showState = [&toggle, lit, unlit, text = toggle.label->style](bool on) {
        toggle.plate->style.color = on ? lit : unlit;
        // While off, the caption keeps its size but takes the outline's colour as its own.
        toggle.label->style = on ? text : TextStyle{text.size, text.outline};
    };
    return toggle;
}

}  // namespace rz
