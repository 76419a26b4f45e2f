#pragma once

#include "widgets/Basics.h"

namespace rz::cooking {

/// The one countdown of a cooking. Through the last ten seconds it turns red and ticks.
class TimerProgress : public Plate {
public:
    TimerProgress(float seconds, std::function<void()> onTimeOut);

    float timeRemaining;
    bool timerIsRunning = false;

private:
    void update() override;
    void display();

    std::function<void()> onTimeOut_;
    Ref<Label> minutes_, timeText;
};

}  // namespace rz::cooking
