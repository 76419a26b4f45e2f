#pragma once

#include "engine/scene/Node.h"

namespace rz::racing {

inline constexpr const char* championSelfieScene = "Champion Selfie";

/// The selfie in the era's ornament, between the wash and the next track.
void buildChampionSelfieScene(Node& scene);

}  // namespace rz::racing
