#pragma once

#include "engine/scene/Node.h"

namespace rz::workshop {

/// The second gateway's debug panel.
void buildCloudDebugScene(Node& scene);
/// A button for each thing that the older gateway does.
void buildOlderCloudScene(Node& scene);
/// The older gateway's way into the racing hub.
void buildOlderLoadingScene(Node& scene);

}  // namespace rz::workshop
