#pragma once

#include <array>

#include "racing_ui/CarSelection.h"
#include "racing_ui/kit/KitPage.h"

namespace rz::racing {

class KitMenu;

/// The player slots on the way to the tracks: a turntable for each player's car, and the rivals beside them.
class TrackSelection : public KitPage {
public:
    explicit TrackSelection(KitMenu& menu);

private:
    struct Slot {
        Ref<Widget> panel;
        Ref<Node> pivot;
        Ref<Label> carName;
    };

    void start() override;
    void onEnable() override;

    /// Shows the panels that the mode and the number of players call for.
    void BackFromTrackSelection();
    Slot addSlot(Widget& row, int playerNumber);
    void addRivals(Widget& row);

    std::array<Slot, 2> slots_;
    Ref<Widget> carSelection_J4Plus, secondRival_;
    Ref<CarSelection> carSelection;
};

}  // namespace rz::racing
