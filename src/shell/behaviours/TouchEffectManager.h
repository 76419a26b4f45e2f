#pragma once

#include "engine/ui/Canvas.h"

namespace rz {

/// A canvas over everything, on which a few glints fly out from each press. At most five bursts show at once.
/// Only the newest pool in the world answers presses, so one kept from an earlier scene stands aside while a later
/// scene has its own, and serves again where a scene has none.
class TouchEffectManager : public Canvas {
public:
    TouchEffectManager();

private:
    /// The pool that answers presses now.
    static TouchEffectManager* serving();
    void update() override;

    static inline std::vector<Ref<TouchEffectManager>> pools_;

    std::vector<Ref<Widget>> listTouchEffect_;
};

}  // namespace rz
