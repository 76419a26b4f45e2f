/*
 * Shows the power-ups on a carousel with a preview and details of the centred one, and leads on to
 * the choice of era with or without it. opened() refills the carousel and picks the card to start
 * at. Whenever the carousel reports a centred card, PreviewPowerUp() stores its number in
 * SavedScripts::PUSelected and redraws the details. The two buttons end in goOn(), which differs
 * only in the PUActivated flag it leaves behind.
 */
#include "racing_ui/hub/PowerUpPage.h"

#include "engine/ui/Interface.h"
#include "racing/flow/SceneNames.h"
#include "racing/race/PowerUpStat.h"
#include "racing/store/Markers.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/hub/Cards.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {

PowerUpPage::PowerUpPage(Hub& hub) : Page(hub) {
    addRays(*this, centered({-330, 60}, {520, 520})).opacity = 0.6f;
    addPicture(*this, centered({-330, 26}, {380, 400}), "racing/hub/pedestal");
    Plate& orb =
        addPlate(*this, centered({-330, 70}, {236, 236}),
                 {.color = palette::ice, .corner = 200, .border = palette::sky, .borderWidth = 8, .gloss = true});
    previewPowerUp = addPicture(sway(orb, {.bob = 8, .rock = 4}), fill({42, 42}), "");
    addTwinkle(*this, centered({-330, 70}, {260, 240}));

    Plate& panel = addPlate(*this, centered({230, 26}, {640, 370}), boardPlate());
    tittlePowerUp =
        addLabel(panel, band(Anchor::Top, -20, 62, 34), "", TextStyle{48, palette::gold}.aligned(Anchor::Left));
    rarity_ = addLabel(panel, band(Anchor::Top, -34, 36, 34), "", TextStyle{26}.aligned(Anchor::Right));
    descPowerUp = addLabel(panel, band(Anchor::Top, -90, 170, 34), "", TextStyle{29}.aligned(Anchor::Left));
    hint_ = addLabel(panel, at(Anchor::BottomLeft, {34, 22}, {330, 76}), "",
                     TextStyle{23, palette::sky}.aligned(Anchor::Left));

    addHeader("Pilih Power-Up", to(&Hub::SelectCar));
    addScanButton(std::string(powerUpScanScene));
    carousel_ = addCardCarousel(*this, "PowerUp");
    // The reported number serves both as an index into the descriptions and as an offset from
    // firstPowerUpMarker, so opened() has to add the cards in order from 0.
    carousel_->onCentred = [this](int number) { PreviewPowerUp(number); };
    nextPUbtn = addButton(panel, at(Anchor::BottomRight, {-28, 20}, {220, 84}), {"Pakai", "ui/icon/check"},
                          [this] { goOn(true); });
    skip_ = addForwardButton({"Lewati", "ui/icon/next"}, [this] { goOn(false); });
    // Skipping is possible on every card, while nextPUbtn is hidden on those the player does not
    // own.
    firstFocus = skip_;
}

void PowerUpPage::opened() {
    hub.showroom->showScenery("garage", true);
    // The page can open many times; without this the cards would be added again on top of the old
    // ones.
    carousel_->clear();
    for (int number = 0; number < powerUpCount; ++number)
        addCard(*carousel_, cardOfMarker(firstPowerUpMarker + number));

    const std::vector<int>& owned = SavedScripts::powerupList;
    // The last choice stands if it is owned or if nothing is. With 1 and 4 owned and 2 selected,
    // the carousel starts at 4; with nothing owned it starts at 2. The empty test also ensures
    // that owned.back() is reached only when there is an element.
    const bool keepsChoice = owned.empty() || std::ranges::count(owned, SavedScripts::PUSelected) > 0;
    carousel_->startAt(keepsChoice ? SavedScripts::PUSelected : owned.back());
}

void PowerUpPage::PreviewPowerUp(int number) {
    // Stored even for a card the player does not own. It cannot be taken into the race from there,
    // as the button that calls goOn(true) is hidden further down.
    SavedScripts::PUSelected = number;
    const statPU& powerUp = listDeskripsiPowerUp().at(number);
    const Card card = cardOfMarker(firstPowerUpMarker + number);
    previewPowerUp->picture = card.picture;
    previewPowerUp->grey = !card.owned;
    popIn(*previewPowerUp);
    tittlePowerUp->setText(powerUp.nama);
    rarity_->setText(powerUp.rarity);
    rarity_->style.color = mix(card.color, white, 0.3f);
    descPowerUp->setText("{}\nDURASI : {} detik\nCOOLDOWN : {} detik", powerUp.deskripsi, powerUp.durasi,
                         powerUp.cooldown);
    hint_->setText(card.owned ? "Power-up ini milikmu!" : "Scan kartunya atau tukar kode unik untuk memilikinya.");
    nextPUbtn->show(card.owned);
    // Keys that rest on the way on go on with the power-up shown, when there is one to take.
    if (const Widget* focused = ui().focus.selected(); focused == skip_.get() || focused == nextPUbtn.get())
        ui().focus.select(card.owned ? nextPUbtn.get() : skip_.get());
    // Green marks the suggested way on, so this button gives up the colour when there is a
    // power-up to take.
    skip_->plate->style.color = card.owned ? palette::blue : palette::green;
}

void PowerUpPage::goOn(bool withPowerUp) {
    // PUSelected stays as it is when the player skips, so an owned card is centred again at the
    // next opening.
    SavedScripts::PUActivated = withPowerUp;
    hub.ChooseEra();
}

}  // namespace rz::racing
