#pragma once

#include "engine/ui/ParticleView.h"
#include "minigames/farm/Growth.h"
#include "widgets/Basics.h"

namespace rz::farm {

/// How a slot looks and sounds: its bed of soil or straw, what grows on it, and the effects.
class SlotLook : public Widget {
public:
    explicit SlotLook(Land land);

    /// Null for an empty slot.
    void display(const Growth* growth);
    /// Marks the slot that the dragged item will go to.
    void setAimedAt(bool aimedAt) { aim_->show(aimedAt); }

    void playPlanting(const Produce& kind);
    void playTending();
    void playFairy();
    void playRipening(const Produce& kind);
    void playHarvest();
    /// What a tap gets from something that is not ready yet.
    void playNudge(const Produce& kind);

private:
    void spring();
    Routine tip();

    Land land_;
    Ref<PictureBox> care_, figure_, tool_;
    Ref<Widget> aim_, glow_, root_;
    Ref<ParticleView> TransisiEvolusi, buffFairy, sprinkle_;
    std::string shownPicture_;
};

}  // namespace rz::farm
