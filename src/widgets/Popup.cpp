#include "widgets/Popup.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Interface.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz {
namespace {

// The cross stands out over the panel's corner, unless that would put it among the buttons along the top of the
// screen: then it slides down the panel's side, below them.
constexpr float crossOut = 24, crossFromTop = 116;

}  // namespace

Veil::Veil() : ColorBox(mix(theme().ink, black, 0.35f).withAlpha(0.62f)) {
    touchable = modal = true;
    hide();
}

void Veil::onEnable() {
    node().bringToFront();
    run(tween({0.15f, Ease::Out, true}, [this](float t) { opacity = glm::mix(0.2f, 1.f, t); }));
}

Popup::Popup(std::string titleText, Vec2 size) : panel_(addPlate(*this, centered({0, -14}, size), panelPlate())) {
    if (!titleText.empty())
        title = addRibbon(*panel_, at(Anchor::Top, {0, 36}, {std::min(size.x - 190, 520.f), 80}), std::move(titleText));
}

Button& Popup::addCloseButton(std::function<void()> onClose) {
    Button& close = addIconButton(*panel_, "Close", at(Anchor::TopRight, {22, crossOut}, {76, 82}), "ui/icon/close",
                                  palette::red, hideThen(std::move(onClose)));
    close_ = close;
    close.sound = "sound/pop-close";
    close.answersBack = true;
    return close;
}

Button& Popup::addChoice(ButtonLook look, std::function<void()> onClick) {
    constexpr float widest = 290, height = 84, gap = 20, margin = 30;
    if (!choices_)
        choices_ = addGrid(*panel_, at(Anchor::Bottom, {0, 34}, {}), Grid::oneRow, {widest, height}, {gap, 0});
    const float count = float(choices_->node().children().size() + 1);
    choices_->cell.x = std::min(widest, (panel_->layout.size.x - 2 * margin + gap) / count - gap);
    return addButton(*choices_, centered({}, choices_->cell), std::move(look), hideThen(std::move(onClick)));
}

void Popup::arrange() {
    if (!close_) return;
    const Layout& place = panel_->layout;
    const float panelTop = size().y / 2 - (place.offset.y + place.size.y / 2);
    close_->layout.offset.y = std::min(crossOut, panelTop - crossFromTop);
}

void Popup::onEnable() {
    Veil::onEnable();
    // Slid down the side, the cross lies over the contents, which were added after it. It is in its place from the
    // first frame, as a panel that was resized while hidden is.
    if (close_) close_->node().bringToFront();
    if (Widget* above = parent()) layOut(above->size());
    Widget* selected = ui().focus.selected();
    focusBefore_ = holds(selected) ? nullptr : selected;
    playSound("sound/pop-open");
    run(tween({0.32f, Ease::OutBack, true}, [this](float t) { panel_->swell = glm::mix(0.6f, 1.f, t); }));
}

void Popup::onDisable() {
    // Unless the keys were sent on to something outside while it was open.
    const Widget* selected = ui().focus.selected();
    if (Widget* before = focusBefore_.get(); before && (!selected || holds(selected))) ui().focus.select(before);
    focusBefore_ = {};
}

bool Popup::holds(const Widget* widget) const {
    if (!widget) return false;
    for (const Node* above = &widget->node(); above; above = above->parent())
        if (above == &node()) return true;
    return false;
}

std::function<void()> Popup::hideThen(std::function<void()> call) {
    return [this, call = std::move(call)] {
        hide();
        if (call) call();
    };
}

Notice::Notice(std::string title, PictureRef shown, std::string message)
    : Popup(std::move(title), {680, 480}),
      picture(addPicture(panel(), at(Anchor::Top, {0, -58}, {320, 140}), std::move(shown))),
      text(addLabel(panel(), band(Anchor::Top, -206, 144, 44), std::move(message), inkText(30))) {
    sway(*picture, {.bob = 4, .rock = 3});
}

Popup& addPopup(Widget& parent, std::string name, std::string title, Vec2 size) {
    return parent.add<Popup>(std::move(name), fill(), std::move(title), size);
}

Notice& addNotice(Widget& parent, std::string name, std::string title, PictureRef picture, std::string text) {
    return parent.add<Notice>(std::move(name), fill(), std::move(title), std::move(picture), std::move(text));
}

}  // namespace rz
