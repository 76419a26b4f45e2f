#pragma once

#include "engine/scene/Component.h"

namespace rz::scan {

enum class markerType { CarType, PowerUpType };

/// The kind of racing card that an image target stands for.
class MarkerType : public Component {
public:
    explicit MarkerType(markerType kind) : tipeMarker(kind) {}

    markerType tipeMarker;
};

}  // namespace rz::scan
