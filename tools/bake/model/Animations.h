#pragma once

#include "bake/model/Description.h"
#include "engine/render/ModelData.h"

namespace rz::bake {

/// Gives a model that has its rig the clips and the state machine of its description.
void addAnimations(ModelData& model, const Part& description);

const Clip& clipNamed(const ModelData& model, const std::string& name);
int jointNamed(const Rig& rig, const std::string& name);

}  // namespace rz::bake
