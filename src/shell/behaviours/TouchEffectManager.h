#pragma once

#include "engine/ui/Canvas.h"

namespace rz {

/// A canvas over everything, on which a few glints fly out from each press. At most five bursts show at once.
/// A pool kept across scenes is the only one: a scene's own pool that wakes beside it removes itself.
class TouchEffectManager : public Canvas {
public:
    TouchEffectManager();

private:
    void awake() override;
    void update() override;

    std::vector<Ref<Widget>> listTouchEffect_;
};

}  // namespace rz
