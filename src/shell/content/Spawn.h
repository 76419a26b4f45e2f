#pragma once

#include "shell/content/WorldContent.h"

namespace rz {

/// Builds what a key stands for, already in its place when it wakes. Throws for a key that the world lacks.
Node& spawnContent(DatabaseInformation& database, GameType world, const std::string& key, Vec3 position, Quat rotation,
                   Node& parent);

}  // namespace rz
