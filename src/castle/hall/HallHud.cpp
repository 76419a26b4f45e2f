/*
 * Lays out the controls over the hall and wires each to the object that acts on it. Presses go out
 * to the view, the scene manager, the options, the event or the hall controller, and the HUD
 * itself keeps no state of the game. What changes comes in through showArea and offerWeakening,
 * which must be called whenever the area or the quota changes.
 */
#include "castle/hall/HallHud.h"

#include "castle/flow/PrincessSceneManager.h"
#include "castle/hall/ActivePetManager.h"
#include "castle/hall/HallLayout.h"
#include "castle/hall/PrincessMainMenuManager.h"
#include "castle/hall/SwipeControl.h"
#include "castle/online/LumoraShareable.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

// Both arrows come from one description, mirrored by the sign of the offset and of the icon's x
// scale. The press handler keeps a reference to view, which must outlive the arrow.
Button& addArrow(Widget& hud, SwipeControl& view, SwipeControl::Step step) {
    const bool left = step == SwipeControl::Step::Left;
    const Layout place = at(left ? Anchor::Left : Anchor::Right, {left ? 18 : -18, 30}, {84, 90});
    Button& arrow = addIconButton(hud, left ? "Kiri" : "Kanan", place, "ui/icon/next", palette::gold,
                                  [&view, step] { view.moveCamera(step); });
    if (left) arrow.icon->node().localScale.x = -1;
    arrow.sound = "sound/swipe";
    return sway(arrow, {.drift = 4, .period = 0.9f});
}

}  // namespace

HallHud::HallHud(SwipeControl& view, Widget& options, LumoraShareable& event)
    : menuRow(addGrid(*this, at(Anchor::Bottom, {0, 8}, {}), Grid::oneRow, {108, 100}, {10, 0})),
      APM(add<ActivePetManager>("ActivePetPanel", at(Anchor::Bottom, {0, 118}, {}))),
      title_(addRibbon(*this, at(Anchor::Top, {0, -16}, {290, 62}), "")),
      leftArrow_(addArrow(*this, view, SwipeControl::Step::Left)),
      rightArrow_(addArrow(*this, view, SwipeControl::Step::Right)) {
    Grid& dots = addGrid(*this, at(Anchor::Top, {0, -84}, {}), Grid::oneRow, {18, 18}, {8, 0});
    // One dot for each area, in strip order, as showArea pairs dot and area by index.
    for (int area = 0; area < hall::areaCount; ++area)
        dots_.emplace_back(addPlate(dots, {}, {.border = theme().ink, .borderWidth = 3}));

    addBackButton(*this, [] { PrincessSceneManager::instance->openPopUpChange(); }).icon->picture = "ui/icon/home";
    addIconButton(*this, "Pengaturan", at(Anchor::TopRight, {-24, -20}, {84, 90}), "prop/gear", theme().secondary,
                  [&options] { options.show(); });
    addIconButton(*this, "StatusPet", at(Anchor::TopRight, {-122, -20}, {84, 90}), "prop/paw-prints", theme().paper,
                  [] { PrincessSceneManager::instance->openActivePetPanel(); });
    addIconButton(*this, "Event", at(Anchor::TopRight, {-220, -20}, {84, 90}), "prop/party-popper", theme().paper,
                  [&event] { event.openSharable(); });

    // Beside the menu row, where no door sign or arrow lies, and under the thumb.
    WeakenedSorcererButton =
        addButton(*this, at(Anchor::BottomRight, {-16, 16}, {250, 84}),
                  {"WeakSorcerer", "prop/crystal-ball", theme().secondary}, [] { hallController().SorcererWeak(); });
    WeakenedSorcererButton->label->style = outlinedText(26);
    // Starts hidden, and offerWeakening shows it once there is a quota.
    sway(*WeakenedSorcererButton, {.pulse = 0.04f, .period = 0.8f}).hide();
    APM->hide();
}

void HallHud::showArea(int index, const std::string& title) {
    title_->setText(title);
    // Repaints all dots instead of tracking the last one, so the view may jump between any two
    // areas.
    for (int area = 0; area < hall::areaCount; ++area) dots_[area]->style.color = area == index ? palette::gold : white;
    // Of areas 0 to 5, the first has no left arrow and the last no right one.
    leftArrow_->show(index > 0);
    rightArrow_->show(index < hall::areaCount - 1);
}

void HallHud::offerWeakening(int quota) {
    WeakenedSorcererButton->label->setText("Weak Sorcerer \n X {}", quota);
    WeakenedSorcererButton->show(quota > 0);
}

}  // namespace rz::castle
