#pragma once

#include "records/LumoraCastlePlayerData.h"
#include "widgets/Bar.h"
#include "widgets/Button.h"

namespace rz::castle {

/// A badge's rosette, with its emblem in the middle.
Widget& addBadgePicture(Widget& parent, Layout place, int badge);

/// Its goal is reached, though the badge screen may not have marked it yet.
inline bool earned(const PrincessBadgeInfo& badge) {
    return badge.BadgeUnlocked || badge.currentProgress >= badge.MaxProgress;
}

/// Over the badge screen's button: how many badges wait for their reward to be taken.
class BadgesWaiting : public Widget {
public:
    BadgesWaiting();

private:
    void update() override;

    Ref<Widget> dot_;
    Ref<Label> count_;
    int shown_ = 0;
};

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
