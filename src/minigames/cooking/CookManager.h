#pragma once

#include "castle/flow/SceneTransitionAnimate.h"
#include "minigames/cooking/KitchenScreen.h"
#include "minigames/cooking/Stove.h"

namespace rz::cooking {

/// One cooking, from the choice of a dish to an exit. Cooking again starts from a fresh scene.
class CookManager : public Component {
public:
    CookManager();

    void SelectFood(int dish);
    /// The ingredients are gone from here on, whatever becomes of the cooking.
    void ConfirmSelectedFood();
    void FairySupport();
    void CloseTutorial();
    void ShowTutorialPanel();
    /// Closes the front-most panel, or else opens the pause.
    void BackButton();
    void ShowPanelDoneCooking();
    void timeIsUp();

    void BackToHall();
    void GoToSelfie();
    void PlayAgain();
    void ToFarmingScene();

private:
    void start() override;
    const ListMenu& recipe() const { return cookbook().Menu.at(choosenFood); }

    Routine cook();
    template <class StationType>
    Routine playStation(Step step);
    Routine serve();
    /// Praises a finished step, closes the curtains and clears the worktop.
    Routine coverWorktop(Step next);
    /// Whether the child has the work in hand: the countdown runs and the stove takes touches.
    void setPlaying(bool playing);

    /// Says whether this very call began the leaving.
    bool LoadScenes(const char* sceneName);
    void leaveWithScore(const char* sceneName);

    Ref<KitchenScreen> screen_;
    Ref<castle::SceneTransitionAnimate> transisi;
    Ref<CookingStation> stove_;
    RoutineHandle cooking_;
    Step currentStep = Step::Choosing;
    int choosenFood = 0, taps_ = 0;
    bool Buffed = false;
    Outcome outcome_;  ///< nothing until the result
};

void buildKitchenScene(Node& scene);

}  // namespace rz::cooking
