#pragma once

#include "racing_ui/display/GaugeButton.h"
#include "racing_ui/display/RaceSigns.h"

namespace rz::racing {

struct RaceSetup;

/// A player's place and lap.
class Standing : public Widget {
public:
    Standing();

    void showPlace(const std::string& text);
    void showLap(const std::string& text);

private:
    Ref<PictureBox> medal_;
    Ref<Label> place_, lap_;
};

/// What lies over the road during a race. It keeps to the edges and to small pictures, for the eye and for the frame
/// rate alike.
class RaceHud : public Widget {
public:
    RaceHud(const RaceSetup& setup, std::function<void()> pause);

    std::vector<Ref<Standing>> standings;
    Ref<Label> clock, scoreIngameTxt;
    Ref<GaugeButton> PUBtn, AsistemDriverBtn;
    Ref<Widget> effectBooster, wrongWay, notifPitstop, finishUI;
    Ref<Widget> controls;  ///< everything that drives the car
    Ref<CountdownSign> countdown;

    void showSpeed(const std::string& text, float fill);

private:
    void start() override;
    void addSecondPlayer(bool sideBySide);
    void addSpeedometer();

    Ref<Label> speed_;
    Ref<PictureBox> needle_;
};

}  // namespace rz::racing
