/*
 * Lists the markers of one tab as cards and counts the owned ones. ToggleCollection turns the tab
 * into a range of marker numbers, empties the scroll view and fills it anew from cardOfMarker.
 * opened goes through it too, so cards won since the last visit show up as owned. The page also
 * sets ChangeScene::isCollection, which Hub::MainMenu clears again.
 */
#include "racing_ui/hub/CollectionPage.h"

#include "racing/flow/SceneNames.h"
#include "racing/store/Markers.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/hub/Cards.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "shell/scenes/ChangeScene.h"
#include "widgets/Tabs.h"

namespace rz::racing {
namespace {

constexpr Vec2 cardSize{168, 156};
/// By tab.
constexpr int firstMarkers[] = {0, firstPowerUpMarker, firstSpecialMarker};
// In step with firstMarkers. opened finds a tab's button by its name here, so addTabColumn has to
// be given the same names.
constexpr const char* tabNames[] = {"TabCars", "TabPowerUp", "TabSpecial"};

void addCodeTag(Widget& card) {
    Plate& tag = addPlate(card, at(Anchor::TopLeft, {0, 4}, {104, 30}), {.color = palette::red, .corner = 100});
    addLabel(tag, fill({6, 2}), "Kode Unik", {.size = 18});
}

}  // namespace

CollectionPage::CollectionPage(Hub& hub) : Page(hub) {
    addHeader("Koleksi", to(&Hub::MainMenu));
    addScanButton(std::string(collectionScanKey));
    Plate& panel = addPlate(*this, {Anchor::Center, {130, -56}, {960, -152}, {0, 1}}, panelPlate());
    list_ = addScrollView(panel, "listCollection", fill({16, 18}, {0, 4}), 5, cardSize, {12, 14});
    list_->content().padding = {8, 12};

    addTabColumn(
        *this, {-490, 70},
        {{tabNames[0], "Mobil", "prop/automobile"},
         {tabNames[1], "Power-Up", "prop/high-voltage"},
         {tabNames[2], "Spesial", "prop/glowing-star"}},
        [this](int tab) { ToggleCollection(tab); }, tab_);
    count_ = addPill(*this, centered({-490, -170}, {220, 68}), "prop/key", "");
}

void CollectionPage::opened() {
    hub.showroom->showScenery("garage", true);
    ChangeScene::isCollection = true;
    ToggleCollection(tab_);
    // Keys start on the tab on show, which a scan comes back to.
    firstFocus = node().find(tabNames[tab_])->get<Button>();
}

void CollectionPage::ToggleCollection(int tab) {
    tab_ = tab;
    hub.changer->collectionSelected = firstMarkers[tab] == firstPowerUpMarker;
    // A tab ends where the next one begins: tab 1 stops before firstSpecialMarker. Tab 2 has no
    // follower and runs to the end of urutanMarker().
    const int first = firstMarkers[tab],
              end = tab + 1 < std::ssize(firstMarkers) ? firstMarkers[tab + 1] : int(urutanMarker().size());
    list_->content().node().destroyChildren();
    list_->scrollToStart();
    // The few specials get larger cards: Papa's in one row and Mama's in the other.
    list_->content().columns = first == firstSpecialMarker ? 3 : 5;
    // Both grids fit the panel's width of 960: 5 * 168 + 4 * 12 = 888, and 3 * 276 + 2 * 12 = 852.
    list_->content().cell = first == firstSpecialMarker ? Vec2{276, 238} : cardSize;
    int owned = 0;
    for (int marker = first; marker < end; ++marker) {
        const Card card = cardOfMarker(marker);
        Widget& item = list_->content().addGroup(card.id, {});
        dressAsCard(item, card);
        if (std::ranges::count(store().unlockByCode, card.id) > 0) addCodeTag(item);
        owned += card.owned;
    }
    count_->setText("{}/{}", owned, end - first);
}

}  // namespace rz::racing
