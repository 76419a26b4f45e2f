/*
 * Builds the screen shown during a scene load: a logo or tips above, a progress bar with a car
 * below, and a Next button that starts hidden. Whoever makes the screen sets the bar's value, the
 * text and the button's handler; `update` only makes the car follow the bar. `showTips` swaps the
 * logo for the tips, which the two arrows then step through in a ring.
 */
#include "shell/scenes/LoadingScreen.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz {

LoadingScreen::LoadingScreen() {
    touchable = modal = true;
    addBackdrop(*this, "start/speedway");
    logo_ = sway(addPicture(*this, centered({0, 130}, {620, 320}), "start/logo"), {.bob = 6});

    tips_ = addPlate(*this, centered({0, 120}, {860, 350}), panelPlate());
    addRibbon(*tips_, at(Anchor::Top, {0, 36}, {520, 80}), "Tips untuk Orang Tua");
    sway(addPicture(*tips_, at(Anchor::Left, {64, -10}, {130, 130}), "prop/light-bulb"), {.rock = 5, .pulse = 0.04f});
    title_ = addLabel(*tips_, at(Anchor::TopRight, {-64, -62}, {580, 48}), "",
                      inkText(38).colored(shadeOf(palette::orange)).aligned(Anchor::Left));
    isi_ = addLabel(*tips_, at(Anchor::TopRight, {-64, -122}, {580, 186}), "", inkText(28).aligned(Anchor::TopLeft));
    addIconButton(*tips_, "PreviousTip", at(Anchor::Left, {-44, 0}, {84, 90}), "ui/icon/back", palette::gold,
                  [this] { ChangeInsight("previous"); });
    addIconButton(*tips_, "NextTip", at(Anchor::Right, {44, 0}, {84, 90}), "ui/icon/next", palette::gold,
                  [this] { ChangeInsight("next"); });
    tips_->hide();

    Plate& trough = addPlate(*this, centered({0, -238}, {700, 44}), {.color = white, .corner = 100});
    LoadingBar = trough.add<Bar>("LoadingBar", fill({4, 4}), palette::orange);
    addPicture(trough, at(Anchor::Right, {52, 44}, {84, 84}), "prop/chequered-flag");
    car_ = sway(addPicture(trough, at(Anchor::Left, {0, 70}, {200, 150}), "garage/kilat/portrait"),
                {.bob = 2, .period = 0.3f});
    // A negative x scale mirrors the portrait left to right.
    car_->node().localScale.x = -1;
    percenttext = addLabel(*this, centered({0, -298}, {640, 50}), "", outlinedText(32));
    nextBtn = addButton(*this, at(Anchor::BottomRight, {-28, 28}, {220, 88}), {"Next", "ui/icon/play"}, {});
    nextBtn->hide();
}

void LoadingScreen::showTips() {
    logo_->hide();
    tips_->show();
    // Starts at a random tip, so the list must not be empty.
    showInsight(rng().below(int(insight_.listParentInsight.size())));
}

void LoadingScreen::ChangeInsight(std::string_view direction) {
    const int count = int(insight_.listParentInsight.size());
    // Any direction but "next" steps back. Adding `count - 1` rather than taking 1 away keeps the
    // remainder from going negative: with 5 tips, back from 0 gives (0 + 4) % 5 = 4, and next from
    // 4 gives 5 % 5 = 0.
    showInsight((ranInsight_ + (direction == "next" ? 1 : count - 1)) % count);
}

void LoadingScreen::showInsight(int index) {
    ranInsight_ = index;
    title_->setText(insight_.listParentInsight[index].judul);
    isi_->setText(insight_.listParentInsight[index].isi);
}

void LoadingScreen::update() {
    float& place = car_->layout.anchor.x;
    // Closes the gap to the bar by a share that depends on the time passed, so the car glides
    // alike at any frame rate. After 0.1 s about 37% of the gap is left: with the bar at 0.5, a
    // car at 0 moves to about 0.32.
    place = glm::mix(LoadingBar->value, place, std::exp(-10 * gameTime().realDelta()));
}

}  // namespace rz
