#pragma once

#include "racing_ui/display/DriverPanel.h"
#include "racing_ui/display/GaugeButton.h"
#include "racing_ui/display/RaceSigns.h"

namespace rz::racing {

struct RaceSetup;

/// What lies over the road during a race. It keeps to the edges and to small pictures, for the eye and for the frame
/// rate alike.
class RaceHud : public Widget {
public:
    RaceHud(const RaceSetup& setup, std::function<void()> pause);

    std::vector<Ref<DriverPanel>> drivers;  ///< by slot
    Ref<Label> clock, scoreIngameTxt;
    Ref<GaugeButton> PUBtn, AsistemDriverBtn;
    Ref<Widget> finishUI;
    Ref<Widget> controls;  ///< everything that drives the car
    Ref<CountdownSign> countdown;

private:
    void start() override;
    void addDrivers(const RaceSetup& setup);
    void addControls(bool split);
    Label& addClock(Layout place);
};

}  // namespace rz::racing
