/*
 * Swaps panels and leaves scenes behind the curtains, and times how long the pets' panel stays up.
 */
#include "castle/flow/PrincessSceneManager.h"

#include "engine/audio/Audio.h"
#include "widgets/Celebration.h"

namespace rz::castle {
namespace {

constexpr float switchSeconds = 0.6f, petPanelSeconds = 4;

}  // namespace

void PrincessSceneManager::openSelectedPanel(int panel) {
    openPanel = panel != mainPanel;
    playSound("sound/page");
    curtains_->TransitionAnimator->cover();
    after(switchSeconds, [this, panel] {
        closeAllPanel();
        listPanel.at(panel)->show();
        panelShown(panel);
        // A departure begun within the 0.6 seconds keeps the curtains closed.
        if (!curtains_->leaving()) curtains_->TransitionAnimator->uncover();
    });
}

void PrincessSceneManager::ChangeScene(std::string nameScene) {
    playSound("sound/door");
    curtains_->leaveFor(std::move(nameScene), switchSeconds);
}

void PrincessSceneManager::openActivePetPanel() {
    popIn(*ActivePetPanel);
    // Restarts the count: a second call after 3 seconds hides the panel at 7, not at 4.
    petPanelTimer_.stop();
    petPanelTimer_ = after(petPanelSeconds, [this] { ActivePetPanel->hide(); });
}

void PrincessSceneManager::closeAllPanel() {
    for (const auto& [number, panel] : listPanel) panel->hide();
}

}  // namespace rz::castle
