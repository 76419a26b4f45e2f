#pragma once

#include "records/LumoraCastlePlayerData.h"
#include "widgets/Bar.h"
#include "widgets/Button.h"

namespace rz::castle {

/// A badge's rosette, with its emblem in the middle.
Widget& addBadgePicture(Widget& parent, Layout place, int badge);

/// One badge on the badge screen.
class BadgeItem : public Plate {
public:
    BadgeItem(int badge, std::function<void()> onClaim);

    Ref<Button> claim;

    void display(const PrincessBadgeInfo& badge);

private:
    Ref<Label> name_, description_, progress_;
    Ref<Bar> bar_;
    Ref<Widget> medal_, tick_;
};

}  // namespace rz::castle
