#pragma once

#include "engine/scene/Component.h"

namespace rz::racing {

/// A pack on the road that is worth points. It comes back a few times.
class PointPickup : public Component {
public:
    /// Hides it; `collector` keeps the time until it returns, since a hidden object cannot.
    void ActivePoint(Component& collector);

private:
    int timesReturned_ = 0;
};

}  // namespace rz::racing
