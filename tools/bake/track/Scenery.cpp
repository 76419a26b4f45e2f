/*
 * Furnishes the land beside the road with the layout's landmarks and the theme's random scatter.
 * Landmarks go first and reserve their ground, so the scatter has to fit around them. Both end in
 * `put`, which adds a moving model as an actor and any other as a prop.
 */
#include "bake/model/Description.h"
#include "bake/track/Stage.h"

namespace rz::bake {
namespace {

constexpr int triesAPiece = 12;
/// Crowns and eaves may overlap a little.
constexpr float crowding = 0.6f;

// A name with '#' is a fixed shape, and one without is a model of its own that becomes an actor.
bool moves(const std::string& model) { return model.find('#') == std::string::npos; }
std::string actorModel(const std::string& model) { return "racing/scenery/" + model; }

/// How far the model reaches sideways.
float reachOf(Stage& stage, const std::string& model) {
    const Mesh mesh =
        moves(model) ? stage.build(Json::object({{"use", actorModel(model)}})) : stage.shapeOf(model).near;
    float reach = 0;
    // Measured from the model's origin, so a model built off its centre gets a wider circle.
    for (const Vertex& vertex : mesh.vertices) reach = std::max(reach, glm::length(onGround(vertex.position)));
    return reach;
}

void put(Stage& stage, const Landmark& piece, const std::string& paint, float size = 1) {
    const Vec3 position(piece.at.x, footing(stage, piece.at) + piece.height, piece.at.y);
    if (moves(piece.model))
        stage.scenery.actors.push_back({actorModel(piece.model), position, piece.turn, piece.scale, piece.orbit});
    else
        stage.place(stage.prop(piece.model, paint, size), position, turnAbout(axis::up, piece.turn), Vec3(piece.scale));
}

void addLandmark(Stage& stage, const Landmark& landmark) {
    // A flier may cross the road and takes no ground, while a mover at height 0 is checked like a
    // fixed piece.
    const bool flies = moves(landmark.model) && landmark.height > 0;
    if (!flies) {
        // A reach of 2 at scale 1.5 gives 1.8 after crowding, and an orbit of 3 makes it 4.8.
        const float radius = reachOf(stage, landmark.model) * landmark.scale * crowding + landmark.orbit;
        if (stage.course.clearance(landmark.at) < radius)
            fail("the {} at ({}, {}) stands on the road", landmark.model, landmark.at.x, landmark.at.y);
        stage.reserve(landmark.at, radius + 0.5f);
    }
    put(stage, landmark, "", landmark.scale);
}

/// Tries one place beside a random stretch of road.
bool scatterOne(Stage& stage, const Scatter& scatter, float reach) {
    Random& random = stage.random;
    const Station& station = random.pick(stage.course.stations);
    const float scale = random.uniform(scatter.scale.x, scatter.scale.y), radius = reach * scale * crowding;
    const float side = random.chance(0.5f) ? 1.f : -1.f;
    const Vec2 out = glm::normalize(onGround(station.pose.right())) * side;
    const Vec2 at = onGround(station.middle()) +
                    out * (station.halfWidth() + radius + random.uniform(scatter.away.x, scatter.away.y));
    // The place was measured from one station only, and another stretch of road may run through
    // it.
    if (stage.course.clearance(at) < scatter.away.x + radius || !stage.isFree(at, radius)) return false;
    // Floating pieces need ground at or below the water level, and others need it more than 0.12
    // above. Without land neither is tested.
    if (stage.theme.land.present &&
        (groundHeight(stage, at) <= waterLevel + (scatter.afloat ? 0 : 0.12f)) != scatter.afloat)
        return false;

    const float turn = scatter.facesRoad
                           ? glm::degrees(std::atan2(-out.x, -out.y)) + (moves(scatter.model) ? side * -35 : 0)
                           : random.uniform(0, 360);
    // The values follow the order of the fields in `Landmark`, and `orbit` keeps its 0.
    put(stage, {scatter.model, at, scale, turn, random.uniform(scatter.height.x, scatter.height.y)},
        scatter.paints.empty() ? "" : random.pick(scatter.paints));
    // Only a piece that was placed takes up room, so failed tries cost nothing but their count.
    stage.reserve(at, radius);
    return true;
}

}  // namespace

void addScenery(Stage& stage) {
    for (const Landmark& landmark : stage.layout.landmarks) addLandmark(stage, landmark);

    std::vector<std::pair<float, Scatter>> scatters;
    for (const auto& [name, json] : stage.theme.scatter.members()) {
        // A null entry switches a scatter off.
        if (json.isNull()) continue;
        Scatter scatter = strictly<Scatter>(json);
        if (scatter.model.empty()) scatter.model = name;
        scatters.emplace_back(reachOf(stage, scatter.model), scatter);
    }
    // Whatever moves comes first and then the large, or they would find no room among the small.
    std::ranges::stable_sort(scatters, std::greater(), [](const auto& entry) {
        return std::pair(moves(entry.second.model), entry.first * entry.second.scale.y);
    });
    for (const auto& [reach, scatter] : scatters) {
        // The count is per 100 of road, rounded up: 5 on a lap of 130 asks for 7 pieces and allows
        // 84 tries. Pieces still without a place after that are left out.
        int wanted = int(std::ceil(scatter.count * stage.course.length / 100));
        for (int tries = wanted * triesAPiece; wanted > 0 && tries > 0; --tries)
            wanted -= scatterOne(stage, scatter, reach);
    }
}

}  // namespace rz::bake
