#pragma once

#include "widgets/Bar.h"

namespace rz {

/// A value from 0 to 1, set by dragging a thumb or by the left and right keys.
class Slider : public Widget {
public:
    explicit Slider(float value = 0);

    /// Only for a change that the player makes.
    std::function<void(float value)> onChange;

    float value() const { return bar_->value; }
    void setValue(float value);
    /// A locked slider is grey and cannot be moved.
    void setLocked(bool locked) { grey = locked; }
    bool locked() const { return grey; }

private:
    void change(float value);
    void arrange() override;
    void onPress(const Touch& touch) override { onDrag(touch); }
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch&, bool) override;
    bool wantsDrag(Vec2) const override { return true; }
    bool takesFocus() const override { return !locked(); }
    bool onStep(IVec2 direction) override;

    Ref<Bar> bar_;
    Ref<Plate> thumb_;
};

}  // namespace rz
