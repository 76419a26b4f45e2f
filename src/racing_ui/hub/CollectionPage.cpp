#include "racing_ui/hub/CollectionPage.h"

#include "racing/store/Markers.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/hub/Cards.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "shell/scenes/ChangeScene.h"
#include "widgets/Toggle.h"

namespace rz::racing {
namespace {

struct Tab {
    const char *name, *caption, *icon;
    int firstMarker;
};

constexpr Tab tabs[] = {{"TabCars", "Mobil", "prop/racing-car", 0},
                        {"TabPowerUp", "Power-Up", "prop/high-voltage", firstPowerUpMarker},
                        {"TabSpecial", "Spesial", "prop/glowing-star", firstSpecialMarker}};

void addCodeTag(Widget& card) {
    Plate& tag = addPlate(card, at(Anchor::TopLeft, {0, 4}, {104, 30}), {.color = palette::red, .corner = 100});
    addLabel(tag, fill({6, 2}), "Kode Unik", {.size = 18});
}

}  // namespace

CollectionPage::CollectionPage(Hub& hub) : Page(hub) {
    addHeader("Koleksi", [&hub] {
        ChangeScene::isCollection = false;
        hub.MainMenu();
    });
    addScanButton("ScanMarker");
    Plate& panel = addPlate(*this, {Anchor::Center, {130, -56}, {960, -152}, {0, 1}}, panelPlate());
    list_ = addScrollView(panel, "listCollection", fill({16, 18}, {0, 4}), 5, {168, 156}, {12, 14});
    list_->content().padding = {8, 12};

    Grid& column = addGrid(*this, centered({-490, 50}, {}), 1, {250, 92}, {0, 14});
    std::vector<Ref<Toggle>> toggles;
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        Toggle& toggle = addChoice(column, centered({}, column.cell), {tabs[tab].caption, tabs[tab].icon});
        toggle.node().name = tabs[tab].name;
        toggle.onChange = [this, tab](bool) { ToggleCollection(tab); };
        toggles.emplace_back(toggle);
    }
    Toggle::group(toggles);
    toggles.front()->setOn(true);
    count_ = addPill(*this, centered({-490, -170}, {220, 68}), "prop/key", "");
}

void CollectionPage::opened() {
    hub.showroom->showScenery("garage", true);
    ChangeScene::isCollection = true;
    ToggleCollection(tab_);
}

void CollectionPage::ToggleCollection(int tab) {
    tab_ = tab;
    hub.changer->collectionSelected = tabs[tab].firstMarker == firstPowerUpMarker;
    const int first = tabs[tab].firstMarker,
              end = tab + 1 < std::ssize(tabs) ? tabs[tab + 1].firstMarker : int(urutanMarker().size());
    list_->content().node().destroyChildren();
    list_->scrollToStart();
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
