#pragma once

#include "engine/render/GpuMesh.h"
#include "engine/render/ModelData.h"

namespace rz {

Sphere boundsOf(const Mesh& mesh);

/// A baked model. It is uploaded only when first drawn, so a game that draws nothing needs no graphics.
class Model {
public:
    static constexpr std::string_view ending = ".model";

    explicit Model(const Bytes& baked);
    explicit Model(ModelData data);

    const ModelData& data() const { return data_; }
    /// Around the model at rest.
    Sphere bounds() const { return bounds_; }
    /// The height of its highest point at rest above its origin, leaving out the looks of its rig.
    float top() const { return top_; }
    bool translucent() const;

    /// The mesh whose facets lie at most this far from the true curves, or else the finest there is.
    const GpuMesh& meshFor(float tolerance) const;

private:
    ModelData data_;
    Sphere bounds_;
    float top_ = 0;
    mutable std::optional<GpuMesh> mesh_, closeUp_, distant_;
};

/// A shared model. Wherever one is asked for, its name will do.
class ModelRef : public std::shared_ptr<const Model> {
public:
    ModelRef(const std::string& name);
    ModelRef(const char* name) : ModelRef(std::string(name)) {}
    explicit ModelRef(ModelData data) : shared_ptr(std::make_shared<Model>(std::move(data))) {}
};

}  // namespace rz
