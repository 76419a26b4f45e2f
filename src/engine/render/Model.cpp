#include "engine/render/Model.h"

#include "engine/content/Assets.h"

namespace rz {
namespace {

/// The coarse mesh takes over a little before it is quite within the tolerance: it is far off, and seldom looked at.
constexpr float distantTolerances = 3;

}  // namespace

Sphere boundsOf(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec3 low(INFINITY), high(-INFINITY);
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    Sphere sphere{(low + high) / 2.f};
    for (const Vertex& vertex : mesh.vertices)
        sphere.radius = std::max(sphere.radius, glm::distance(sphere.center, vertex.position));
    return sphere;
}

Model::Model(const Bytes& baked) : Model(fromBinary<ModelData>(baked)) {}

Model::Model(ModelData data) : data_(std::move(data)), bounds_(boundsOf(data_.mesh)) {
    // A look that comes and goes, such as a halo, is no part of the figure's height.
    const auto& joints = data_.rig.joints;
    for (const Vertex& vertex : data_.mesh.vertices)
        if (vertex.joint < joints.size() && joints[vertex.joint].name.find(':') == std::string::npos)
            top_ = std::max(top_, vertex.position.y);
}

bool Model::translucent() const { return std::ranges::any_of(data_.mesh.sections, &Mesh::Section::translucent); }

const GpuMesh& Model::meshFor(float tolerance) const {
    if (data_.closeUp && data_.tolerance > tolerance) return closeUp_ ? *closeUp_ : closeUp_.emplace(*data_.closeUp);
    if (data_.distant && data_.tolerance * distantTolerances < tolerance)
        return distant_ ? *distant_ : distant_.emplace(*data_.distant);
    return mesh_ ? *mesh_ : mesh_.emplace(data_.mesh);
}

ModelRef::ModelRef(const std::string& name) : shared_ptr(assets().get<Model>(name)) {}

}  // namespace rz
