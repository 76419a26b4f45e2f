/*
 * Gives the hub's pages their shared header, corner buttons and click handlers, and runs the steps
 * that follow whenever a page is enabled. The page's own opened() fills it in first, then the
 * focus is placed, then a short tween fades the page in while it shrinks to full size.
 */
#include "racing_ui/hub/Page.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Interface.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/hub/Hub.h"

namespace rz::racing {

std::function<void()> Page::to(Way page) const {
    // Calls the Hub method through the page's own hub reference at click time, so the handler must
    // not outlive this page.
    return [this, page] { (hub.*page)(); };
}

std::function<void()> Page::toScene(std::string key) {
    return [key = std::move(key)] { UIScript::instance->leaveFor(key); };
}

Label& Page::addHeader(std::string title, std::function<void()> back) {
    addBackButton(*this, std::move(back));
    return addRibbon(*this, at(Anchor::Top, {0, -20}, {460, 80}), std::move(title));
}

Button& Page::addForwardButton(ButtonLook look, std::function<void()> onClick) {
    return addButton(*this, at(Anchor::BottomRight, {-30, 26}, {250, 96}), std::move(look), std::move(onClick));
}

Button& Page::addScanButton(std::string key) {
    return addTileButton(*this, at(Anchor::TopRight, {-24, -18}, {108, 104}), {"Scan", "prop/camera-with-flash"},
                         toScene(std::move(key)));
}

void Page::takeFocus() const {
    if (firstFocus) ui().focus.select(firstFocus.get());
}

void Page::onEnable() {
    // Comes before takeFocus() because a page may set firstFocus in here, as TrackPage does once
    // its signs are rebuilt.
    opened();
    takeFocus();
    run(tween({0.22f, Ease::Out}, [this](float t) {
        opacity = glm::mix(0.3f, 1.f, t);
        swell = glm::mix(1.04f, 1.f, t);
    }));
}

PlateStyle boardPlate() {
    return {.color = palette::navy, .corner = 32, .border = palette::sky, .borderWidth = 4, .shadow = true};
}

Bar& addBoardBar(Widget& parent, Layout place, Color color) {
    Bar& bar = parent.add<Bar>("bar", place, color);
    bar.style.color = white.withAlpha(0.2f);
    return bar;
}

}  // namespace rz::racing
