#pragma once

#include "minigames/farm/Growth.h"
#include "widgets/Basics.h"

namespace rz::farm {

/// The sign of one slot: a ring, the time left or "HARVEST", and a bubble that asks for water or food.
class ItemProgressStatus : public Widget {
public:
    explicit ItemProgressStatus(Land land);

    void display(const Growth& growth);

private:
    void fixedUpdate() override;

    Land land_;
    Ref<Plate> sign_;
    Ref<PictureBox> fill_;
    Ref<Widget> icon_;
    Ref<Label> textInfo_;
    bool canFarm_ = false;
};

}  // namespace rz::farm
