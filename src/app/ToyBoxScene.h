#pragma once

#include "engine/scene/Node.h"

namespace rz {

/// The small behaviours of shell/behaviours at work, under each of their three cameras: `radezir --scene ToyBox`.
void buildToyBoxScene(Node& scene);

}  // namespace rz
