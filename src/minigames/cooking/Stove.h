#pragma once

#include "minigames/cooking/Preparation.h"
#include "widgets/Bar.h"
#include "widgets/Button.h"

namespace rz::cooking {

/// The mortar, which counts how often it is pounded.
class RhythmButtonController : public Button {
public:
    RhythmButtonController();

    int JumlahTap = 0;

private:
    void pound(bool down);

    Ref<Widget> Light, pestle_;
    Ref<Label> JumlahTap_Txt;
    Ref<Bar> towardPortion_;
    Ref<ParticleView> spice_;
};

/// The cooking itself: a finger anywhere stirs, and twice as fast while it moves over the utensil.
class CookingStation : public Station {
public:
    explicit CookingStation(const ListMenu& recipe);

    /// Off while anything covers the work.
    bool canTouch = false;
    const Ref<RhythmButtonController> mortar;

    bool done() const override { return stirs_ >= stirsNeeded; }
    float progress() const { return clamp01(float(stirs_) / stirsNeeded); }

private:
    static constexpr int stirsNeeded = 200;

    void update() override;

    Ref<Utensil> utensil_;
    Ref<Bar> stirProgresBar;
    Ref<Widget> hint_, sparkle_;
    int stirs_ = 0;
};

}  // namespace rz::cooking
