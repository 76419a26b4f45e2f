#pragma once

#include "device/gesture/Gesture.h"
#include "engine/ui/ParticleView.h"

namespace rz::runner {

/// A surface that keeps and shows the strokes drawn on it.
class DrawPad : public Widget {
public:
    DrawPad();

    /// In screen pixels, with y turned downward.
    std::vector<GesturePoint> points;

    void clear() {
        points.clear();
        strokeId = -1;
    }

private:
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch&, bool) override { glitter_->emitting = false; }
    bool wantsDrag(Vec2) const override { return true; }
    void draw(const Brush& brush) override;

    Ref<ParticleView> glitter_;
    PictureRef dot_ = "fx/dot";
    int strokeId = -1;
};

}  // namespace rz::runner
