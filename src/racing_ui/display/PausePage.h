#pragma once

#include "widgets/Popup.h"

namespace rz::racing {

struct PauseChoices {
    std::function<void()> resume, restart, remap, leave;
};

/// The page behind the pause button: sound, steering, and the ways on and out.
class PausePage : public Popup {
public:
    explicit PausePage(const PauseChoices& choices);

private:
    void onEnable() override;

    Ref<Widget> btn_Sound;
};

/// An online race cannot stand still, so this one only offers to go back to it or to leave.
class OnlinePausePage : public Popup {
public:
    explicit OnlinePausePage(const PauseChoices& choices);

private:
    void onEnable() override;

    Ref<Widget> btn_ResumeOnline;
};

}  // namespace rz::racing
