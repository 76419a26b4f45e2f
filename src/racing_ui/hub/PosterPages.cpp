/*
 * Lays out a picture, a text and one button on a panel, then fits that layout to two pages. The
 * base constructor leaves the button without a handler, so each derived constructor has to set
 * onClick itself. Only the scenery is dealt with again at each opening.
 */
#include "racing_ui/hub/PosterPages.h"

#include "racing/flow/SceneNames.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {

// The scenery's name is copied into a member because opened() needs it long after the poster
// passed in here is gone.
PosterPage::PosterPage(Hub& hub, const Poster& poster) : Page(hub), scenery_(poster.scenery) {
    addHeader(poster.title, to(&Hub::MainMenu));
    Plate& panel = addPlate(*this, centered({0, -44}, {1000, 480}), panelPlate());
    addRays(panel, at(Anchor::Left, {0, 4}, {440, 440}));
    sway(addPicture(panel, at(Anchor::Left, {40, 4}, {360, 330}), poster.picture), {.bob = 5, .rock = 2});
    addLabel(panel, at(Anchor::TopRight, {-50, -44}, {480, 270}), poster.text, inkText(33));
    button = addButton(panel, at(Anchor::BottomRight, {-120, 46}, {340, 96}), poster.button, {});
    firstFocus = button;
}

void PosterPage::opened() { hub.showroom->showScenery(scenery_, true); }

InStoreRacePage::InStoreRacePage(Hub& hub)
    : PosterPage(hub, {"Balap Toko",
                       "present",
                       "racing/hub/shop-belanji",
                       "Melajulah ke Belanji atau Warungo bersama Ayah dan Bunda! Kode di struknya bisa ditukar dengan "
                       "mobil, power-up, atau score.",
                       {"Tukar Kode", "prop/admission-tickets"}}) {
    button->onClick = to(&Hub::KodeUnikPage);
    // Moved right and narrowed from 340 to 290 to make room for a second button: this one takes up
    // 40 + 290 = 330 from the panel's right edge, and the next begins at 346, which leaves a gap
    // of 16.
    button->layout = at(Anchor::BottomRight, {-40, 46}, {290, 96});
    // The base class keeps no reference to its panel, so it is reached as the button's parent.
    addButton(*button->parent(), at(Anchor::BottomRight, {-346, 46}, {220, 96}),
              {"Lomba", "prop/trophy", palette::blue}, [this] { CommingSoon(); });
    commingSoonUI = addNotice(*this, "commingSoonUI", "Segera Hadir", "prop/construction",
                              "Lomba balap di toko sedang disiapkan. Tunggu kabarnya, ya!");
    commingSoonUI->addChoice({"Oke", "ui/icon/check"}).answersBack = true;
}

HelmetPage::HelmetPage(Hub& hub)
    : PosterPage(hub, {"Helm Pembalap",
                       "garage",
                       "racing/vrumbo/helmet",
                       "Lihat ke kamera dan coba helm yang paling keren! Setiap era baru membuka helm baru.",
                       {"Coba Helm", "prop/camera-with-flash"}}) {
    button->onClick = toScene(std::string(helmetScene));
}

}  // namespace rz::racing
