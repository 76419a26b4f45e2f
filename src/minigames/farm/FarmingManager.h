#pragma once

#include "castle/flow/SceneTransitionAnimate.h"
#include "minigames/farm/Farmyard.h"
#include "minigames/farm/FlyingHarvest.h"
#include "minigames/frame/Fairy.h"
#include "minigames/frame/Panels.h"
#include "minigames/frame/Pantry.h"

namespace rz::farm {

/// A visit to the farm: the stocks, the score, the fairy, the panels and the exits. It has no end of its own.
class FarmingManager : public Component {
public:
    FarmingManager();

    void ButtonFairy();
    void BtnPanelResource();
    /// Closes the panel that is open, or else opens the pause.
    void Back();
    void CloseTutorial();
    void OpenTutorialPanel();
    void GoToScan();
    void GoToMainHall();

    void AddBibit(int seed, int amount);

private:
    void addHud(Widget& canvas);
    void addPanels(Widget& canvas);
    void start() override;
    void onDestroy() override;

    void collect(const FarmSlot& slot, const Produce& kind);
    void AddScore(const FarmSlot& slot, const Produce& kind);
    void RefreshUI();
    Routine Request_RefreshScore();
    Routine leaveFor(std::string sceneName);

    Ref<Farmyard> yard_;
    Ref<Widget> hud_;
    Ref<FlyingHarvest> flights_;
    Ref<Label> ScoreTxt;
    Ref<minigames::FairyButton> FairyBtn;
    Ref<minigames::FairyVisit> fairyVisit_;
    Ref<minigames::StockPanel> PanelResources;
    Ref<Popup> PanelTutorial, PanelPause, PanelFairyScan;
    Ref<castle::SceneTransitionAnimate> Transisi;
    RoutineHandle stockSlide_;
    int ScorePoin = 0;         ///< on the screen: the server's total, and what was shown since
    int tempScoreSession = 0;  ///< earned in this visit and not posted yet
    bool leaving_ = false, posted_ = false;
};

void buildFarmScene(Node& scene);

}  // namespace rz::farm
