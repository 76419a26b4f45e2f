#pragma once

#include "engine/scene/Node.h"

namespace rz {

/// Every widget in both worlds' looks, beside a pet and a car: `radezir --scene Sampler`.
void buildSamplerScene(Node& scene);

}  // namespace rz
