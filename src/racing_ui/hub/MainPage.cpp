/*
 * Lays out the hub's home page, from which the other pages are reached. The constructor builds
 * everything once and binds most buttons to methods of Hub, while back and scan lead to other
 * scenes. opened runs again on each visit, brings the garage back behind the page and counts the
 * stars anew.
 */
#include "racing_ui/hub/MainPage.h"

#include "racing/flow/SceneNames.h"
#include "racing/garage/Era.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "shell/account/LoginState.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {

MainPage::MainPage(Hub& hub) : Page(hub) {
    PictureBox& title = addPicture(*this, at(Anchor::Top, {0, -8}, {480, 176}), "racing/hub/logo");
    title.node().name = "Title";
    sway(title, {.bob = 3, .period = 3});
    addBackButton(*this, toScene(std::string(startScene)));
    stars_ = addPill(*this, at(Anchor::TopLeft, {124, -34}, {190, 62}), "prop/star", "");
    addIconButton(*this, "Pengaturan", at(Anchor::TopRight, {-20, -20}, {88, 94}), "prop/gear", palette::ice,
                  to(&Hub::Setting));
    addVrumbo();
    addDock();
}

void MainPage::addVrumbo() {
    Button& vrumbo = add<Button>("Vrumbo", centered({-470, -56}, {250, 300}));
    vrumbo.sound = "sound/horn";
    // A click here just sounds the horn and sparkles, so the keys pass it by.
    vrumbo.focusable = false;
    vrumbo.onClick = [&vrumbo] { sparkle(vrumbo); };
    sway(addPicture(vrumbo, fill(), "racing/vrumbo/wave"), {.rock = 1.5f, .pulse = 0.012f});

    // Read once, while the page is built, so a later change of the account does not reach the
    // bubble. An empty name gives "Halo, juara!".
    const std::string& child = loginState().account().user_name;
    PictureBox& bubble = sway(addPicture(*this, centered({-450, 158}, {300, 125}), "racing/hub/bubble"), {.bob = 3});
    addLabel(bubble, fill({22, 24}, {0, 12}),
             fmt::format("Halo, {}!\nAyo kita balapan!", child.empty() ? "juara" : child), inkText(27));
}

void MainPage::addDock() {
    // Six tiles take 6 * 134 + 5 * 12 = 864 and end at 890. On a screen 1280 wide the race button
    // begins at 1280 - 30 - 330 = 920, so a seventh tile would run into it.
    Grid& dock = addGrid(*this, at(Anchor::BottomLeft, {26, 22}, {}), Grid::oneRow, {134, 124}, {12, 0});
    addTileButton(dock, {}, {"Scan", "prop/camera-with-flash"}, toScene(std::string(anyScanKey)));
    addTileButton(dock, {}, {"Koleksi", "prop/automobile"}, to(&Hub::Collection));
    addTileButton(dock, {}, {"Lencana", "prop/sports-medal"}, to(&Hub::BadgeCollection));
    addTileButton(dock, {}, {"Peringkat", "prop/trophy"}, to(&Hub::Leaderboard));
    addTileButton(dock, {}, {"Cerita", "prop/open-book"}, to(&Hub::Story));
    addTileButton(dock, {}, {"Kode Unik", "prop/admission-tickets"}, to(&Hub::KodeUnikPage));

    Grid& side = addGrid(*this, at(Anchor::Right, {-22, 22}, {}), 1, {124, 116}, {0, 12});
    addTileButton(side, {}, {"Helm", "racing/vrumbo/helmet", palette::sky}, to(&Hub::CharCreation));
    addTileButton(side, {}, {"Balap Toko", "prop/convenience-store", palette::sky}, to(&Hub::InStoreRace));

    Button& race = addButton(*this, at(Anchor::BottomRight, {-30, 22}, {330, 124}), {"Balapan", "prop/chequered-flag"},
                             to(&Hub::SelectCar));
    race.label->style.size = 48;
    firstFocus = race;
    sway(race, {.pulse = 0.025f, .period = 1.2f});
}

void MainPage::opened() {
    hub.showroom->showGarage();
    int earned = 0;
    for (const Era& era : eras()) earned += era.allStars();
    // The total takes in locked eras too: with three eras it is three times mostStars.
    stars_->setText("{}/{}", earned, Era::mostStars * eras().size());
}

}  // namespace rz::racing
