#pragma once

#include "bake/Job.h"
#include "engine/render/ModelData.h"

namespace rz::bake {

/// Bakes NAME.model.json into the model NAME, and each of its portraits into the picture NAME/PORTRAIT.
void bakeModel(Job& job);

/// For bakers that make models out of descriptions of their own, which may `use` model files.
ModelData buildModel(Job& job, const Json& description);
/// Emits the model `name` and its portraits.
void emitModel(Job& job, const std::string& name, const Json& description);

/// The project's files whose change makes a baked model stale.
std::vector<std::string> modelCode();

}  // namespace rz::bake
