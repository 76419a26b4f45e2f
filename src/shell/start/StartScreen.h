#pragma once

#include "shell/start/ChildForm.h"
#include "shell/start/ParentPanel.h"
#include "shell/start/WorldChoice.h"
#include "widgets/Waiting.h"

namespace rz {

class RegisterManager;

/// The panels and pop-ups of the start scene, with their controls bound to the account manager.
class StartScreen : public Widget {
public:
    explicit StartScreen(RegisterManager& manager);

    enum class Panel { Title, ParentName, ChildForm, WorldChoice };
    /// Shows that panel alone.
    void openScene(Panel panel);

    Ref<ParentPanel> parentPanel;
    Ref<ChildForm> childForm;
    Ref<WorldChoice> worldChoice;

    Ref<Waiting> loadingGO;
    Ref<Popup> instalBaru;     ///< register, log in or play as a guest
    Ref<Popup> pilihanGoogle;  ///< sign in to the cloud game service, or skip it
    Ref<Popup> popupversion;

    /// The server-status pop-up, with one way on.
    void showStatus(std::string text, PictureRef picture, ButtonLook look, std::function<void()> onward);
    /// The warning pop-up: something did not get through, and can be tried again.
    void showWarning(std::string text, std::function<void()> retry);

private:
    void addPanels(RegisterManager& manager);
    void addAccountPopups(RegisterManager& manager);
    void addNewInstall(RegisterManager& manager);
    void addDevelopmentButtons(RegisterManager& manager);

    Ref<Widget> title_;
    Ref<Notice> popUpStatusServer_, warningPopup_, quit_;
    Ref<Button> retryButton_;
    std::function<void()> retry_;
};

}  // namespace rz
