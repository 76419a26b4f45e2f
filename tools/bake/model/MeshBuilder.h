#pragma once

#include "bake/model/Description.h"
#include "engine/render/ModelData.h"

namespace rz::bake {

/// The mesh and rig of a description whose uses are resolved. `fineness` divides every tolerance; below 1, outlines
/// and specks are left out.
ModelData buildMesh(const Json& description, float fineness = 1);

}  // namespace rz::bake
