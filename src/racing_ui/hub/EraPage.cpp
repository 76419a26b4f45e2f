/*
 * Shows the eras as cards, opens those that have been earned and keeps the chosen one in
 * ChangeScene::namaEra, which Hub::SelectTrack reads. On opening, the padlocks are set from the
 * store, then unlockEarned opens eras and breaks their padlocks, and last ToggleStage picks a
 * card. A click on a card goes to ToggleStage as well, which for a locked era explains what is
 * needed instead of choosing it.
 */
#include "racing_ui/hub/EraPage.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "shell/scenes/ChangeScene.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr int eraBadge = 5;
constexpr float chosenScale = 0.9f, otherScale = 0.7f;
const Vec2 cardSize{430, 520};
/// How far the outer cards stand from the middle, as a share of the room beside a card: 390 units on the narrowest
/// screen, and the cards spread with a wider one instead of leaving its sides empty.
const float cardSpread = 390 / (1280 - cardSize.x);

// Works by address, so the era has to be an element of eras() itself and not a copy.
const Era* before(const Era& era) { return &era == &eras().front() ? nullptr : &era - 1; }

}  // namespace

EraPage::EraPage(Hub& hub) : Page(hub) {
    addHeader("Pilih Era", to(&Hub::SelectPowerUp));
    // i - 1 gives three cards the places -1, 0 and 1; on a screen 1280 wide the outer two stand
    // 390 from the middle.
    for (int i = 0; i < std::ssize(eras()); ++i) addCard(eras()[i], float(i - 1) * cardSpread);
    firstFocus = addForwardButton({"Lanjut", "ui/icon/next"}, to(&Hub::SelectTrack));
    popupEra = addNotice(*this, "popupEra", "Masih Terkunci", "prop/locked", "");
    popupEra->addChoice({"Oke", "ui/icon/check"}).answersBack = true;
}

void EraPage::addCard(const Era& era, float spread) {
    EraCard& card = cards_[&era];
    Button& button = add<Button>(era.key(), at({0.5f + spread, 0.5f}, {0, 8}, cardSize));
    button.node().localScale = Vec3(otherScale);
    button.onClick = [this, &era] { ToggleStage(era); };
    card.button = button;

    Plate& art =
        addPlate(button, fill(), {.color = era.color, .corner = 44, .lip = 10, .borderWidth = 9, .shadow = true});
    addPicture(art, at(Anchor::Top, {0, -22}, {386, 330}), "racing/hub/era-" + era.look);
    addLabel(art, band(Anchor::Bottom, 76, 90), era.title, outlinedText(76));
    addLabel(art, band(Anchor::Bottom, 32, 46, 20), era.motto, outlinedText(34));
    card.stars = addPill(art, at(Anchor::TopLeft, {34, -34}, {170, 58}), "prop/star", "");
    card.lock = addPlate(button, fill(), {.color = palette::navy.withAlpha(0.38f), .corner = 44});
    sway(card.lock->add<PictureBox>("lock", centered({0, 70}, {180, 180}), "prop/locked"), {.rock = 4});
}

void EraPage::opened() {
    // Has to come before unlockEarned: an era earned just now still gets its padlock here, for
    // breakLock to break.
    for (const auto& [era, card] : cards_) {
        card.lock->show(before(*era) && !(store().*era->unlocked));
        card.stars->setText("{}/{}", era->allStars(), Era::mostStars);
    }
    const Era* chosen = unlockEarned();
    if (!chosen) chosen = findEra(ChangeScene::namaEra);

    // An era opened just now goes before the remembered one. The fallback is open by now, as
    // unlockEarned sees to the first era.
    ToggleStage(chosen && store().*chosen->unlocked ? *chosen : eras().front());
}

// The first era has no predecessor and opens without condition; a later one needs the era before
// it to be complete. One call can open several, each adding a step to the badge, and null means
// that none was opened.
const Era* EraPage::unlockEarned() {
    const Era* newest = nullptr;
    for (const Era& era : eras()) {
        if (store().*era.unlocked || (before(era) && !(store().*before(era)->complete))) continue;
        store().*era.unlocked = true;
        ++store().badgesList[eraBadge].badgeProgress;
        store().saveData();
        if (before(era)) run(breakLock(cards_[&era].lock));
        newest = &era;
    }
    return newest;
}

Routine EraPage::breakLock(Ref<Widget> lock) {
    Widget& padlock = *lock->node().findBelow<PictureBox>();
    // Grows the padlock to about 1.4 times its size while the sine shakes it some six times (40 /
    // 2π).
    co_await tween({0.7f, Ease::In}, [&](float t) { padlock.swell = 1 + 0.4f * t + 0.06f * std::sin(t * 40); });
    playSound("sound/unlock");
    sparkle(*lock);
    lock->hide();
}

void EraPage::ToggleStage(const Era& chosen) {
    if (!(store().*chosen.unlocked)) {
        playSound("sound/locked");
        // before(chosen) is not null here: the first era was unlocked when the page opened.
        popupEra->text->setText("Selesaikan kelima lintasan {} Era untuk membuka {} Era.", before(chosen)->title,
                                chosen.title);
        return popupEra->show();
    }
    ChangeScene::namaEra = chosen.key();
    hub.showroom->showScenery(chosen.look);
    for (const auto& [era, card] : cards_) {
        // Ends a scaling still under way from an earlier choice, which would pull against the new
        // one.
        card.button->stopRoutines();
        card.button->run(
            scaleTo(card.button->node(), Vec3(era == &chosen ? chosenScale : otherScale), {0.3f, Ease::OutBack}));
    }
}

}  // namespace rz::racing
