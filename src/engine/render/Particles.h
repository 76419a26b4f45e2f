#pragma once

#include "engine/core/Time.h"
#include "engine/render/ParticleCloud.h"
#include "engine/render/Renderer.h"

namespace rz {

/// A particle emitter in the world. It plays each time its node becomes active, unless told to wait.
class Particles : public Renderer {
public:
    explicit Particles(ParticleStyle style, bool playsOnEnable = true)
        : cloud(std::move(style)), playsOnEnable_(playsOnEnable) {}

    ParticleCloud cloud;
    bool emitting = false;
    bool paused = false;  ///< the particles hang in the air

    void play() {
        emitting = true;
        cloud.emit(node(), cloud.style.burst);
    }
    /// Those already in the air live on.
    void stop() { emitting = false; }

    void draw(const View& view, const Mat4&) override {
        cloud.draw(view.painter, view.worldToClip, view.right, view.up);
    }

private:
    void onEnable() override { due_ = playsOnEnable_; }
    void onDisable() override { cloud.clear(); }
    // Late, so that whoever activates the emitter has placed it first.
    void lateUpdate() override {
        if (std::exchange(due_, false)) play();
        if (!paused) cloud.advance(node(), deltaTime(), emitting);
    }

    bool playsOnEnable_, due_ = false;
};

}  // namespace rz
