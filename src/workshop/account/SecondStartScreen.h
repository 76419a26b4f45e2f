#pragma once

#include <array>

#include "shell/start/WorldChoice.h"
#include "widgets/Popup.h"
#include "widgets/TextField.h"
#include "widgets/Toggle.h"
#include "widgets/Waiting.h"

namespace rz::workshop {

class NewRegisterManager;

/// The panels and pop-ups of the second registration, with their controls bound to its manager.
class SecondStartScreen : public Widget {
public:
    explicit SecondStartScreen(NewRegisterManager& manager);

    enum class Panel { NewInstall, ParentName, ChildForm, WorldChoice };
    std::array<Ref<Widget>, 4> listScene;

    enum Warning { ParentRefused, ParentCheck, LaterSteps };

    Ref<TextField> parentNameInput, kidsNameInput, dayBirthInput, monthBirthInput, yearBirthInput;
    std::vector<Ref<Toggle>> genderToggle;
    Ref<WorldChoice> worldChoice;
    Ref<Popup> choiceLoginGoogle, popupversion;
    Ref<Waiting> loadingGO;

    /// Replaces whichever message was showing, so that two never contradict each other.
    void warn(Warning label, std::string text);

private:
    Plate& addPanel(Panel panel, std::string title);
    void addNewInstall(NewRegisterManager& manager);
    void addParentName(NewRegisterManager& manager);
    void addChildForm(NewRegisterManager& manager);
    void addWorldChoice(NewRegisterManager& manager);
    void addPopups(NewRegisterManager& manager);

    std::array<Ref<Label>, 3> warningLoginText_;
};

void buildSecondRegisterScene(Node& scene);

}  // namespace rz::workshop
