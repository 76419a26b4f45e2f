/*
 * Gathers one track's scenery into a single `SceneryData`. Models are built from JSON descriptions
 * and kept as numbered props, while placements and meshes bent along the road are filed under
 * square chunks of ground. Two maps turn a prop's key or a chunk's square into an index, which
 * stays right as the lists grow.
 */
#include "bake/track/Stage.h"

#include "bake/model/MeshBuilder.h"

namespace rz::bake {
namespace {

const std::string library = "racing/scenery/parts/";

/// A prop that reaches no farther from its foot is left out in the distance.
constexpr float smallProp = 0.7f;

Theme themeOf(Job& job, const Layout& layout) {
    return strictly<Theme>(merged(job.readAs<Json>("racing/tracks/parts/" + layout.theme + ".json"),
                                  layout.look.isNull() ? Json::object() : layout.look));
}

}  // namespace

Stage::Stage(Job& job, const Layout& layout, const Course& course)
    : layout(layout), course(course), theme(themeOf(job, layout)), job_(job) {}

Mesh Stage::build(const Json& description, float fineness) {
    const Json whole = withUsesResolved(
        job_, Json::object({{"use", library + "base"}, {"colors", theme.colors}, {"parts", Json::Array{description}}}));
    return buildMesh(whole, fineness).mesh;
}

// Sizes are rounded, to at least 1, so that similar sizes share a prop: 0.8 and 1.4 both get
// fineness 1, while 1.5 gets 2. The list's size before the append is the new prop's index.
std::uint32_t Stage::prop(const std::string& model, const std::string& paint, float size) {
    const float fineness = std::max(1.f, std::round(size));
    const auto [entry, isNew] =
        props_.try_emplace(fmt::format("{} {} {}", model, paint, fineness), scenery.props.size());
    if (isNew) {
        const Json description = Json::object({{"use", library + model}, {"colors", Json::object({{"paint", paint}})}});
        auto& made = scenery.props.emplace_back(build(description, fineness));
        if (std::ranges::any_of(made.near.vertices,
                                [](const Vertex& v) { return glm::length(v.position) > smallProp; }))
            made.far = build(description, ModelData::distantFineness * std::min(fineness, 3.f));
    }
    return entry->second;
}

void Stage::place(std::uint32_t prop, Vec3 position, Quat rotation, Vec3 scale) {
    chunkAt(position).props.push_back({prop, compose(position, rotation, scale)});
}

void Stage::layOnRoad(const Shape& shape, float distance, float across, Vec3 scale) {
    for (Mesh Shape::*detail : {&Shape::near, &Shape::far}) {
        Mesh bent;
        bent.append(shape.*detail, compose({across, 0, distance}, {}, scale));
        // Each vertex takes the road's pose at its own z and keeps only x and y within it, so long
        // shapes follow bends and slopes. The whole mesh still goes to the chunk at `distance`.
        for (Vertex& vertex : bent.vertices) {
            const TrackPose pose = course.poseAt(vertex.position.z);
            vertex.position = pose.toWorld({vertex.position.x, vertex.position.y, 0});
            vertex.normal = pose.rotation * vertex.normal;
        }
        (groundAt(course.poseAt(distance).position).*detail).append(bent);
    }
}

bool Stage::isFree(Vec2 center, float radius) const {
    return std::ranges::none_of(
        reserved_, [&](const auto& taken) { return glm::distance(center, taken.first) < radius + taken.second; });
}

SceneryData::Chunk& Stage::chunkAt(Vec3 point) {
    // Floor, unlike truncation, keeps the squares equal on both sides of zero: x = -1 falls in
    // square -1 and x = 1 in square 0.
    const IVec2 square = glm::floor(onGround(point) / chunkSize);
    const auto [entry, isNew] = chunks_.try_emplace({square.x, square.y}, scenery.chunks.size());
    if (isNew) scenery.chunks.emplace_back();
    return scenery.chunks[entry->second];
}

}  // namespace rz::bake
