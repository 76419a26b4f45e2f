#pragma once

#include "widgets/Popup.h"

namespace rz::racing {

/// Three moving pictures that explain the cable puzzle. It opens on the first, and may be left from any.
class PitStopTutorial : public Popup {
public:
    explicit PitStopTutorial(std::function<void()> begin);

    void PitstopTutorialList(int index);

private:
    void onEnable() override;

    template <class Picture>
    void addPage(std::string text);

    std::vector<Ref<Widget>> listTutorial;
    Ref<Button> previous_, next_, play_;
    int index_ = 0;
};

}  // namespace rz::racing
