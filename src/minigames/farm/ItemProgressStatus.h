#pragma once

#include "minigames/farm/Growth.h"
#include "widgets/Basics.h"

namespace rz::farm {

/// The sign of one slot: a dial, the time left or "HARVEST", and a bubble that asks for water or food.
class ItemProgressStatus : public Widget {
public:
    explicit ItemProgressStatus(Land land);

    void display(const Growth& growth);

private:
    void fixedUpdate() override;

    Land land_;
    Ref<Plate> sign_;
    Ref<PictureBox> fill_;   ///< the dial's turning rim, which counts the nominal total and so starts nearly closed
    Ref<PictureBox> grown_;  ///< its face, which fills from empty over the time that the child really waits
    Ref<Widget> icon_;
    Ref<Label> textInfo_;
    bool canFarm_ = false;
};

}  // namespace rz::farm
