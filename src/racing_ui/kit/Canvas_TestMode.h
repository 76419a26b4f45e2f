#pragma once

#include "widgets/Button.h"

namespace rz::racing {

/// The kit's test tools, over a race: the players' speeds, and a panel that fills the road and flips the switches of
/// cars, drivers and loops. The Space key bursts every obstacle.
class Canvas_TestMode : public Widget {
public:
    Canvas_TestMode();

private:
    void start() override;
    void update() override;

    Button& addTool(ButtonLook look, std::function<void()> action);
    void addSwitchTool(ButtonLook look, bool on, std::function<void(bool)> flip);
    void addRoadTools();
    void addGravityTools();
    void addCarTools();

    Ref<Widget> tools_;
};

}  // namespace rz::racing
