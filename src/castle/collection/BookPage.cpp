/*
 * Lays out the pages of the collection book from the card records. A BookPage makes a spread and a
 * bookmark for each character of its kinds, and a BookSpread makes an entry for each of that
 * character's cards. Building fills in no ownership: display() on a spread passes the player's
 * record down to its entries and sums their answers into the progress bar.
 */
#include "castle/collection/BookPage.h"

#include "castle/cast/Cast.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"
#include "widgets/Toggle.h"

namespace rz::castle {
namespace {

constexpr float pageMiddle = 268;
constexpr Vec2 cardSize{143, 200}, bookmarkSize{88, 88};

// Works on a copy of the records, so erasing is harmless to the source. Packaging records are
// dropped, and the remaining cards keep their order, which matters to BookPage as it looks at the
// first one.
std::vector<ScanVariabelScript> cardsOf(int characterId) {
    auto cards = castleCards().scanRecords();
    std::erase_if(cards, [&](const ScanVariabelScript& card) { return card.isPackaging || card.PetID != characterId; });
    return cards;
}

// Ties a bookmark to its spread: turning it on makes the plate gold, lifts it by 10 and shows the
// spread, and turning it off undoes all three. The closure holds plate and spread by reference, so
// both must live as long as the bookmark.
Toggle& addBookmark(Widget& row, int characterId, Widget& spread) {
    const auto& character = castleCards().characters[characterId];
    auto& bookmark = row.add<Toggle>("Halaman" + character.name, centered({}, bookmarkSize));
    bookmark.sound = "sound/page";
    Plate& plate = addPlate(bookmark, fill(), buttonPlate(theme().paper));
    addPicture(plate, fill({8, 8}, {0, 4}), character.avatar);
    bookmark.showState = [&plate, &spread](bool on) {
        plate.style = buttonPlate(on ? palette::gold : theme().paper);
        plate.node().localPosition.y = on ? 10 : 0;
        spread.show(on);
    };
    return bookmark;
}

}  // namespace

DetailCharacter::DetailCharacter(const ScanVariabelScript& card) : CharacterID(card.PetID), MarkerID(card.MarkerID) {
    // The button's own sound is removed because CollectionManager::openDetail() plays one for the
    // click.
    sound.clear();
    addPlate(*this, fill({2, 2}), {.corner = 10, .shadow = true});
    picture_ = addPicture(*this, fill(), card.asset());
    codeBadge_ =
        add<PictureBox>("LencanaKode", at(Anchor::TopRight, {10, 10}, {56, 56}), "castle/collection/code-badge");
    cover_ = add<PictureBox>("Terkunci", fill(), "castle/collection/cover");
}

bool DetailCharacter::display(const LumoraCastlePlayerData& record) {
    const bool owned = record.listMQ.at(MarkerID).MarkerQuot > 0;
    picture_->grey = !owned;
    cover_->show(!owned);
    // The flag alone is not enough: the badge needs the card to be owned as well, so it does not
    // appear on a covered entry.
    codeBadge_->show(owned && record.unlockedMarkerCode.at(MarkerID));
    return owned;
}

BookSpread::BookSpread(int characterId) {
    const auto& character = castleCards().characters[characterId];
    Widget& left = addGroup("Portrait", centered({-pageMiddle, 0}, {440, 460}));
    addRays(left, centered({0, 70}, {340, 340}));
    sway(
        addPicture(left, centered({0, 72}, {290, 290}), Character::onCard(characterId).portrait(Character::Mood::Wave)),
        {.bob = 4, .rock = 2});
    addRibbon(left, centered({0, -92}, {290, 72}), character.name);
    addLabel(left, band(Anchor::Center, -150, 40), character.species, inkText(28));
    progress_ = left.add<Bar>("progress", centered({0, -194}, {280, 36}), palette::gold, 0.f);
    count_ = addLabel(*progress_, fill(), "", outlinedText(24));

    const auto cards = cardsOf(characterId);
    Grid& grid = addGrid(*this, centered({pageMiddle, 0}, {}), 3, cardSize, {14, 18});
    for (const ScanVariabelScript& card : cards)
        entries_.emplace_back(grid.add<DetailCharacter>(fmt::format("Kartu{}", card.MarkerID), {}, card));
}

void BookSpread::display(const LumoraCastlePlayerData& record) {
    int owned = 0;
    // Each bool adds 0 or 1. With 3 of 9 cards owned, the bar stands at a third and the label
    // reads "3 / 9".
    for (const Ref<DetailCharacter>& entry : entries_) owned += entry->display(record);
    progress_->value = float(owned) / float(entries_.size());
    count_->setText("{} / {}", owned, entries_.size());
}

BookPage::BookPage(std::vector<enumMarkerType> kinds) {
    Grid& row = addGrid(*this, centered({0, -300}, {}), Grid::oneRow, bookmarkSize, {14, 0});
    std::vector<Ref<Toggle>> bookmarks;
    for (int id = 0; id < std::ssize(castleCards().characters); ++id) {
        // The first card's type decides for the whole character, so all of a character's cards
        // should belong on the same page. Each character also needs at least one card that is not
        // packaging: front() requires it, and so does the division in BookSpread::display().
        if (std::ranges::count(kinds, cardsOf(id).front().MarkerType) == 0) continue;
        bookmarks.emplace_back(addBookmark(row, id, add<BookSpread>("Spread", centered({0, -4}, {1080, 470}), id)));
        // The size is 1 only right after the first bookmark was added, so the page opens at its
        // first matching character and the others start off.
        bookmarks.back()->setOn(bookmarks.size() == 1);
    }
    Toggle::group(bookmarks);
    // A single spread leaves nothing to choose, so the row is hidden; its one bookmark is still on
    // and keeps the spread visible.
    row.show(bookmarks.size() > 1);
}

}  // namespace rz::castle
