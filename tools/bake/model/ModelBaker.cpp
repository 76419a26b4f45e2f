/*
 * Turns a model's source into a packed model and a picture for each of its portraits. Uses are
 * resolved once, and the same description is then built at up to four finenesses. The normal build
 * supplies the rig, so clips are added after it.
 */
#include "bake/model/ModelBaker.h"

#include "bake/model/Animations.h"
#include "bake/model/MeshBuilder.h"
#include "bake/model/Portrait.h"
#include "bake/model/Rounding.h"

namespace rz::bake {
namespace {

// With a tolerance of 0.01 these give 0.0025 for a close-up and about 0.0008 for a portrait.
constexpr float closeUpFineness = 4, portraitFineness = 12;

constexpr float stepsATolerance = 32;

ModelData buildResolved(const Json& description) {
    const auto whole = strictly<Part>(description);
    ModelData model = buildMesh(description);
    // Only the mesh is kept. Joints are added in the same order at each fineness, so its joint
    // numbers fit the rig of the normal build.
    if (whole.closeUp) model.closeUp = buildMesh(description, closeUpFineness).mesh;
    if (whole.distant) model.distant = buildMesh(description, ModelData::distantFineness).mesh;
    const float step = model.tolerance / stepsATolerance;
    roundForPacking(model.mesh, step);
    if (model.closeUp) roundForPacking(*model.closeUp, step);
    addAnimations(model, whole);
    return model;
}

}  // namespace

void bakeModel(Job& job) { emitModel(job, job.name, job.readAs<Json>(job.source)); }

ModelData buildModel(Job& job, const Json& description) { return buildResolved(withUsesResolved(job, description)); }

void emitModel(Job& job, const std::string& name, const Json& description) {
    const Json resolved = withUsesResolved(job, description);
    ModelData model = buildResolved(resolved);
    // Must come before the portraits' finer mesh replaces the normal one below.
    job.emit(name + ".model", toBinary(model));

    const auto portraits = strictly<std::map<std::string, std::optional<Portrait>>>(resolved["portraits"]);
    if (!portraits.empty()) model.mesh = buildMesh(resolved, portraitFineness).mesh;
    // A portrait set to null is skipped, so a model can drop one that it got through "use".
    for (const auto& [key, portrait] : portraits)
        if (portrait) job.emit(fmt::format("{}/{}.picture", name, key), toBinary(drawPortrait(model, *portrait)));
}

std::vector<std::string> modelCode() {
    return {"tools/bake/model",
            "src/engine/animation/Clip.h",
            "src/engine/animation/Clip.cpp",
            "src/engine/animation/Rig.h",
            "src/engine/animation/Rig.cpp",
            "src/engine/animation/StateMachine.h",
            "src/engine/render/Mesh.h",
            "src/engine/render/Mesh.cpp",
            "src/engine/render/ModelData.h",
            "src/engine/render/PictureData.h",
            "src/engine/render/Toon.h"};
}

}  // namespace rz::bake
