#pragma once

#include <array>

#include "racing_ui/kit/KitPage.h"
#include "racing_ui/kit/menu/VKT_ButtonTasks.h"
#include "widgets/Popup.h"

namespace rz::racing {

class KitMenu;

/// The choice of a championship, through a window of three slots onto their list.
class v2_Championship : public KitPage {
public:
    explicit v2_Championship(KitMenu& menu);

private:
    static constexpr int slotCount = 3;

    struct Slot {
        Ref<Button> card;
        Ref<Label> trackCount;
        Ref<Widget> padlock;
    };

    void onEnable() override;

    Slot addSlot(Widget& row, int slot);
    void moveWindow(int first);
    void LastChamp() { moveWindow(currentstartValue - 1); }
    void NextChamp() { moveWindow(currentstartValue + 1); }
    void SelectANewChampionship(int slot);

    VKT_ButtonTasks& arrows_;
    std::array<Slot, slotCount> slots_;
    Ref<Button> lastChampionship, nextChampionship, btn_Validate;
    Ref<Notice> Grp_YesNo_Start;
    /// Says which cup opens a locked one.
    Ref<Notice> locked_;
    int currentstartValue = 0;
};

}  // namespace rz::racing
