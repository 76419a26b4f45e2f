#pragma once

#include "minigames/frame/PetGame.h"
#include "minigames/runner/PlatformGenerator.h"
#include "minigames/runner/PlayCameraFollowPlayer.h"
#include "minigames/runner/PlayPlayerController.h"
#include "minigames/runner/PrincessDemo.h"

namespace rz::runner {

/// The runner: the child's voice carries the pet from platform to platform, until it falls with no fairy left to help.
class PlayGameController : public minigames::PetGame {
public:
    static inline Ref<PlayGameController> instancePGC;

    PlayGameController();

    const RunnerRules rules;
    Ref<PlayPlayerController> pet;
    Ref<PlatformGenerator> platformGenerator;
    Ref<PrincessDemo> recognizer;

    bool GameStarted = false;      ///< the run is live
    bool useSpecialSkill = false;  ///< the pet is flying
    int SpecialSkillAmount = 1;
    int milestoneSpecialSkill;  ///< the skill is offered at every multiple of this many coins
    int TotalGetCoin = 0;
    float PlayerScore = 0;
    Vec3 CheckPointPosition;

    // What the pet reports.
    void playerGetCoin(Vec3 where);
    void PlayergetScoreRun(int pointsPerSecond);
    void PlayerDead();

    void SpecialSkill();
    void SecondChange();
    void LoseGame();
    /// Back to the start without loading the scene again. Coins, fairy helps and the skill stay as they are.
    void RestartGame();

private:
    void addHud(const VoiceControl& voice);
    void addSecondChanceOffer();
    void start() override;
    void update() override;
    Routine getReady() override;
    void beginPlay() override { GameStarted = true; }
    void showScore();
    void UpdateSlider(float value);
    void OptionSecondChance();
    /// Shortens the second-chance pop-up to end at that height on the screen.
    Routine fitOffer(float bottom);
    Routine revive();
    Routine restart();
    Routine fly();
    void setFlying(bool flying);
    /// Ends a flight where the pet is.
    void land();

    const Vec3 playerStartPosition;
    Ref<PlayCameraFollowPlayer> view_;
    Ref<Particles> getCoinEffect, splash_;
    Ref<Label> uiScore, FairyHelp;
    Ref<Bar> SliderHappines;
    Ref<Notice> PoUpSecondChange;
    Layout offerPlace_;
    Ref<Widget> river_, secondChanceChoices_, waitingFairy_;
    RoutineHandle sliderMove_, flight_;
    bool PlayerRevived = false;
};

}  // namespace rz::runner
