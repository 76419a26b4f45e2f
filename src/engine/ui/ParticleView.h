#pragma once

#include "engine/core/Time.h"
#include "engine/render/ParticleCloud.h"
#include "engine/ui/Widget.h"

namespace rz {

/// A particle emitter among the widgets, in canvas units and real time. It plays each time it is shown.
class ParticleView : public Widget {
public:
    explicit ParticleView(ParticleStyle style) : cloud(std::move(style)) {}

    ParticleCloud cloud;
    bool emitting = true;

    void burst() { cloud.emit(node(), cloud.style.burst); }

private:
    void onEnable() override { due_ = true; }
    void onDisable() override { cloud.clear(); }
    void lateUpdate() override {
        if (std::exchange(due_, false)) burst();
        cloud.advance(node(), gameTime().realDelta(), emitting);
    }
    void draw(const Brush& brush) override {
        cloud.draw(brush.painter, brush.toClip * glm::inverse(node().worldMatrix()), axis::right, axis::up,
                   brush.opacity);
    }

    bool due_ = false;
};

}  // namespace rz
