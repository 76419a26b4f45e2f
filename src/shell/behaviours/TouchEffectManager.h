#pragma once

#include "engine/ui/Canvas.h"

namespace rz {

/// A canvas over everything, on which a few glints fly out from each press. At most five bursts show at once.
class TouchEffectManager : public Canvas {
public:
    TouchEffectManager();

private:
    void update() override;

    std::vector<Ref<Widget>> listTouchEffect_;
};

}  // namespace rz
