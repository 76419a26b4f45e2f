#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"

namespace rz::racing {

/// What one player is told about their own car. It lies over that player's view of the road.
class DriverPanel : public Widget {
public:
    explicit DriverPanel(bool halfWidth);

    Ref<Widget> effectBooster, wrongWay, notifPitstop;

    void showPlace(const std::string& text);
    void showLap(const std::string& text);
    void showSpeed(const std::string& text, float fill);

private:
    void addStanding();
    void addSpeedometer();

    Ref<PictureBox> medal_, needle_;
    Ref<Label> place_, lap_, speed_;
};

}  // namespace rz::racing
