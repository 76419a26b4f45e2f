#pragma once

#include "racing/race/RaceDisplay.h"
#include "widgets/Button.h"

namespace rz::racing {

/// The power-up's button or the assistant's: a picture in a ring that fills while it recharges.
class GaugeButton : public Button {
public:
    GaugeButton(PictureRef picture, Color color, std::function<void()> onClick);

    void set(const Gauge& gauge);

private:
    Ref<PictureBox> ring_;
    bool ready_ = true;
};

}  // namespace rz::racing
