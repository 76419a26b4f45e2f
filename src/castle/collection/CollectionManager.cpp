/*
 * Runs the collection book: three tabs of pages, a tally of owned cards and a pop-up for the
 * chosen character. The constructor builds the pages first and then connects every card entry
 * below them to the pop-up. start() requests the figures for the pop-up, takes in the receipt
 * codes from the account and refreshes the display. What the pages show comes from the store's
 * record through displayEntries(), so changes to the record need that call to become visible.
 */
#include "castle/collection/CollectionManager.h"

#include "castle/collection/BookPage.h"
#include "castle/collection/CardCounts.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "shell/account/LoginState.h"
#include "shell/content/Assetbundle.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Toggle.h"

namespace rz::castle {
namespace {

constexpr const char* selectSound = "sound/select";

struct Tab {
    const char *name, *title, *icon;
    std::vector<enumMarkerType> kinds;
};
// Each type of card shown in the book belongs to one tab. A type listed in none would leave its
// characters out of the book, and one listed twice would show them on two pages.
const Tab tabs[]{{"FriendsPage", "Sahabat", "prop/paw-prints", {enumMarkerType::Pet}},
                 {"VillainPage", "Musuh", "prop/crystal-ball", {enumMarkerType::Villain, enumMarkerType::Sorcerer}},
                 {"SpecialPage", "Spesial", "prop/glowing-star", {enumMarkerType::Fairy, enumMarkerType::Knight}}};

}  // namespace

CollectionManager::CollectionManager() {
    addBackdrop(*this, "castle/collection/book");
    addTwinkle(*this, fill());
    addPages();
    tally_ = addPill(*this, at(Anchor::TopRight, {-24, -30}, {210, 66}), "scan/cards", "");
    PopUpDetailCharacter_ = add<DetailPopup>("PopUpDetailCharacter", fill());
    // Has to follow addPages(), because it finds the entries by searching the tree; entries added
    // later would get no click handler.
    for (DetailCharacter* entry : node().findAllBelow<DetailCharacter>())
        entry->onClick = [this, entry] { openDetail(*entry); };
}

void CollectionManager::addPages() {
    Grid& row = addGrid(*this, centered({-40, 300}, {}), Grid::oneRow, {250, 80}, {16, 0});
    std::vector<Ref<Toggle>> toggles;
    for (const Tab& tab : tabs) {
        Widget& page = add<BookPage>(tab.name, fill(), tab.kinds);
        Toggle& toggle = *toggles.emplace_back(addChoice(row, centered({}, row.cell), {tab.title, tab.icon}));
        toggle.sound = selectSound;
        // Wraps the toggle's existing showState instead of replacing it. The old function is
        // copied into `lightUp` before the assignment, so the tab still changes its own look as
        // well as showing its page.
        toggle.showState = [&page, lightUp = toggle.showState](bool on) {
            lightUp(on);
            page.show(on);
        };
        toggle.setOn(toggles.size() == 1);
    }
    Toggle::group(toggles);
}

// Import comes before display so that cards from receipt codes appear at once. The models arrive
// later; until then the pop-up opens with its words but no figure.
void CollectionManager::start() {
    run(loadDetailModels());
    importReceiptCodes();
    displayEntries();
}

Routine CollectionManager::loadDetailModels() {
    const Ref<Node> models =
        co_await _Assetbundle::Instance->Instantiate("VisualChoosePetDetail", GameType::LumoraCastle);
    PopUpDetailCharacter_->setModels(*models);
}

void CollectionManager::importReceiptCodes() {
    LumoraCastlePlayerData& record = *store().PSD;
    for (const int marker : readable(loginState().account().castle_ticket_marker)) {
        // Only 0 to markerCount - 1 are cards with a slot in these lists. KodeUnikScript uses ids
        // from markerCount upwards for the bonus pet and points, which have none.
        if (marker < 0 || marker >= record.markerCount) continue;
        record.unlockedMarkerCode[marker] = true;
        ++record.listMQ[marker].MarkerQuot;
    }
}

void CollectionManager::addMarkerfronDB() {
    const std::vector<Loose<std::string>>& counts = loginState().account().castle_marker;
    // The position in the list is the marker id. A count of any size above 0 is worth one scan:
    // "0" then "4" counts marker 1 once, not four times.
    for (int marker = 0; marker < std::min<int>(counts.size(), LumoraCastlePlayerData::markerCount); ++marker)
        if (parseInt(counts[marker].value.value_or("")) > 0) countScan(*store().PSD, marker);
    // countScan() leaves saving to its caller, so one save after the loop covers all the cards.
    store().PrincessSaveData();
    displayEntries();
}

void CollectionManager::displayEntries() {
    for (BookSpread* spread : node().findAllBelow<BookSpread>()) spread->display(*store().PSD);
    // The tally spans the whole book, while each spread's label counts only its own character's
    // cards.
    tally_->setText("{} / {}", cardsOwned(*store().PSD), LumoraCastlePlayerData::markerCount);
}

void CollectionManager::openDetail(const DetailCharacter& entry) {
    log::info("buka detail kareakter {}", entry.node().name);
    // Passes the character, not the card, so every entry on a spread opens the same pop-up.
    PopUpDetailCharacter_->open(entry.CharacterID);
    playSound(selectSound);
}

}  // namespace rz::castle
