#pragma once

#include "castle/pets/PetSigns.h"
#include "castle/pets/PetWander.h"
#include "engine/render/Particles.h"

namespace rz::castle {

/// A pet that lives in the hall. Its needs, level and experience are those of its entry in the record.
class PetBehaviourScript : public Component {
public:
    PetBehaviourScript();

    int petID = 0;
    /// It falls only while the pet is captured, and is not saved.
    float petHealth = 0;
    bool alive = true, Touched = false, prosesmemakan = false;
    /// What the bubble holds, or would hold if it were showing.
    std::optional<PetIcon> currentEmoShown;

    /// Makes this the pet of that entry, and starts its life.
    void loadStats(int ID);

    bool Hungry() const;
    bool captured() const { return PW->Captured; }

    void PetTouch();
    /// The bubble was tapped.
    void IconTersentuh();
    void GiftPresent(bool fromParent);
    struct Present {
        int seedKind, amount;
    };
    /// What a present holds, put into the record, saved and counted as points, with nobody to hand it over.
    static Present packPresent(bool fromParent);
    void PetEating();
    /// `drain` is the health lost in a second.
    void PetCaptured(bool captured, float drain);
    void PetLeveling(float expValue);
    /// Stops to be cuddled, unless it is being cuddled already.
    void ShowEmo();
    /// Raises hunger (0), hygiene (1) or happiness (2), at most to full. Does not save.
    void petAddStatus(int need, float value);
    /// Lets the experience bar run up to its value from empty.
    void UpdateSlider() { run(Stats->fillExperience()); }

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    DetailPetInfo& record() const;
    void InitializePetVisual();
    void AnimationTouchEnd();
    void updateSlider();
    void CheckifPetDied();
    void PetDied();
    void TouchIcon();
    void restartSchedule();

    Routine iePetlife();
    Routine ieShowIcon();
    Routine ieIconeSchedule();
    Routine eat();
    Routine drainHealth(float drain);
    Routine passAway();

    Ref<PetWander> PW;
    Ref<PetSigns> Stats;
    Ref<Node> CapturedEffect;
    Ref<Particles> Effek, hearts_;
    RoutineHandle schedule_, iconCycle_;
    bool bubbleOpen_ = false;
};

}  // namespace rz::castle
