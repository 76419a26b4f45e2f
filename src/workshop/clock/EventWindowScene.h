#pragma once

#include "engine/scene/Node.h"

namespace rz::workshop {

/// A gift that opens only inside the daily event window, watched over by the connection check.
void buildEventWindowScene(Node& scene);

}  // namespace rz::workshop
