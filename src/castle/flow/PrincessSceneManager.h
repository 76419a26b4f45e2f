#pragma once

#include <map>

#include "castle/flow/SceneTransitionAnimate.h"
#include "engine/core/Signal.h"

namespace rz::castle {

/// Switches a castle scene's full-screen panels, and changes scene, both behind the curtains.
class PrincessSceneManager : public Component {
public:
    static constexpr int mainPanel = 0;
    static inline Ref<PrincessSceneManager> instance;

    explicit PrincessSceneManager(SceneTransitionAnimate& curtains) : curtains_(curtains) { instance = this; }

    std::map<int, Ref<Widget>> listPanel;
    /// The pets' bars, and the question whether to leave for the other world.
    Ref<Widget> ActivePetPanel, PopUpChangeGame;
    /// A panel other than the main one was asked for last.
    bool openPanel = false;
    /// Behind the closed curtains, with the number of the panel that now shows.
    Signal<int> panelShown;

    void openSelectedPanel(int panel);
    void ChangeScene(std::string nameScene);
    void closeAllPanel();
    /// Shows `ActivePetPanel` for a few seconds.
    void openActivePetPanel();
    void openPopUpChange() const { PopUpChangeGame->show(); }
    void closePopUpChange() const { PopUpChangeGame->hide(); }

private:
    RoutineHandle petPanelTimer_;
    Ref<SceneTransitionAnimate> curtains_;
};

}  // namespace rz::castle
