#pragma once

#include "minigames/bath/BathDragItem.h"
#include "minigames/bath/BathEnemyManager.h"
#include "minigames/bath/BathSlice.h"
#include "minigames/bath/BladeRack.h"
#include "minigames/frame/Feedback.h"
#include "minigames/frame/PetGame.h"

namespace rz::bath {

/// The bath: wash the pet at leisure, and slice each virus with its own blade before the clock runs out.
class BathGameController : public minigames::PetGame {
public:
    explicit BathGameController(Bathroom& bathroom);

    const BathRules rules;
    Bathroom& room;
    Ref<BathEnemyManager> BEM;
    Ref<Bar> HygieneSlider;

    int inGameTimer;  ///< seconds left
    int phaseGame = 0;
    bool gameStart = false;
    int BladeType = 0;
    float PlayerScore = 0;
    std::array<int, typeCount> TotalKilledEnemy{};

    void ChangeBladeType(int type);
    void pointOutBlade(int type) { rack_->pointOut(type); }
    void FairyGodMotherEffect();
    void PlayerActivity(BathProperty tool);

    // What the viruses report.
    void PlayerGetScore(Vec3 where);
    void DamagePlayer();
    void specialVirusEffect();

private:
    void addWashShelf();
    Routine getReady() override;
    void beginPlay() override;
    Routine runClock();
    void takeSecond();
    Routine wash(BathProperty tool);
    void sweep();
    Routine endGame();
    void listKills();

    Ref<BathSlice> BS;
    Ref<BladeRack> rack_;
    Ref<Label> score_;
    Ref<minigames::ClockPill> clock_;
    RoutineHandle barMove_;
    bool specialVirusSpawn = false, sedangActivity = false;
};

}  // namespace rz::bath
