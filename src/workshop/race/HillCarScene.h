#pragma once

#include "engine/scene/Node.h"

namespace rz::workshop {

/// The two-wheeled test car on a row of hills.
void buildHillCarScene(Node& scene);

}  // namespace rz::workshop
