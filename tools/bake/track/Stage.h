#pragma once

#include "bake/Job.h"
#include "bake/track/Course.h"
#include "bake/track/Theme.h"
#include "engine/core/Random.h"
#include "records/racing/SceneryData.h"

namespace rz::bake {

using Shape = SceneryData::Shape;

inline constexpr float chunkSize = 6;
inline constexpr float railWidth = 0.13f;

/// The scenery of one track while it is being built.
class Stage {
public:
    Stage(Job& job, const Layout& layout, const Course& course);

    const Layout& layout;
    const Course& course;
    const Theme theme;
    Random random{1};
    SceneryData scenery;

    /// The fixed mesh of the chunk that holds this point.
    Shape& groundAt(Vec3 point) { return chunkAt(point).ground; }

    /// A model description in the scenery's finish and the theme's palette.
    Mesh build(const Json& description, float fineness = 1);
    /// The index of a prop, which is built when first asked for, fine enough to be placed at about that size.
    std::uint32_t prop(const std::string& model, const std::string& paint = "", float size = 1);
    const Shape& shapeOf(const std::string& model) { return scenery.props[prop(model)]; }
    void place(std::uint32_t prop, Vec3 position, Quat rotation, Vec3 scale = Vec3(1));
    /// Bends a shape along the road: its x runs across and its z along, from the given place.
    void layOnRoad(const Shape& shape, float distance, float across = 0, Vec3 scale = Vec3(1));

    /// Keeps scattered scenery off a patch of ground.
    void reserve(Vec2 center, float radius) { reserved_.push_back({center, radius}); }
    bool isFree(Vec2 center, float radius) const;

private:
    SceneryData::Chunk& chunkAt(Vec3 point);

    Job& job_;
    std::map<std::string, std::uint32_t> props_;
    std::map<std::pair<int, int>, std::size_t> chunks_;
    std::vector<std::pair<Vec2, float>> reserved_;
};

/// The height of the ground: level with the road beside it, hilly farther off, hollowed for ponds.
float groundHeight(const Stage& stage, Vec2 point);
inline constexpr float waterLevel = -0.4f;
/// Where something stands, or floats.
inline float footing(const Stage& stage, Vec2 point) { return std::max(waterLevel, groundHeight(stage, point)); }

void addLand(Stage& stage);
void addRoad(Stage& stage);
/// What belongs to the race: gantry, pit, boosters, ramps, signs, pillars.
void addTrackside(Stage& stage, const TrackData& track);
void addScenery(Stage& stage);
void addSky(Stage& stage);

}  // namespace rz::bake
