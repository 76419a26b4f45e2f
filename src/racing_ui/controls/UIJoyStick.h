#pragma once

#include "engine/ui/PictureBox.h"

namespace rz::racing {

/// A little steering wheel that slides sideways under a thumb, and presses the car's "Left" and "Right".
class UIJoyStick : public Widget {
public:
    static constexpr float ClampRadius = 100;

    UIJoyStick();

private:
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch&, bool) override { return_ = run(SpringPositionUpdate()); }
    bool wantsDrag(Vec2) const override { return true; }
    bool onWheel(float pixels) override;
    void onDisable() override;

    Routine SpringPositionUpdate();
    Routine rollAndReturn(float scroll);
    void placeKnob(float position);
    void steer() const;

    PictureBox& target;
    float joyStickPosX = 0;  ///< -1 to 1
    RoutineHandle return_;
};

}  // namespace rz::racing
