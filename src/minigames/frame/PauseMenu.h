#pragma once

#include "minigames/frame/TutorialBook.h"

namespace rz::minigames {

/// The pause of a minigame, with its how-to-play pages. Add it over the game, filling the screen: it brings its own
/// button, named "Pause", in the corner where other screens have their way back.
class PauseMenu : public Widget {
public:
    explicit PauseMenu(std::string_view tutorialTable);

    /// Called with the game still paused.
    std::function<void()> onRetry, onLeave;

    bool paused() const { return paused_; }
    void PauseGame();
    void OpenHowtoPlay();

private:
    /// However the scene is left, the next one does not begin paused.
    void onDestroy() override;

    Ref<Popup> menu_;
    Ref<TutorialBook> howToPlay_;
    bool paused_ = false;
};

}  // namespace rz::minigames
