#pragma once

#include "castle/collection/DetailPopup.h"

namespace rz::castle {

class DetailCharacter;

/// The collection book: every card, in colour once the player has it, on the pages of friends, villains and specials.
class CollectionManager : public Widget {
public:
    CollectionManager();

    /// Counts a scan of every card that the login reply says was scanned, and saves.
    void addMarkerfronDB();

private:
    void start() override;
    void onEnable() override { displayEntries(); }

    void addPages();
    Routine loadDetailModels();
    static void importReceiptCodes();
    void displayEntries();
    void openDetail(const DetailCharacter& entry);

    Ref<Label> tally_;
    Ref<DetailPopup> PopUpDetailCharacter_;
};

}  // namespace rz::castle
