/*
 * Builds the ground around the road as a grid of square cells, each split into two flat triangles.
 * `groundHeight` starts from a natural height made of noise, rim and ponds, then fits it to the
 * road, and scenery placement asks it too. `addLand` picks the cells near enough to the road, and
 * `addCell` colours them and lays water where they dip below its level.
 */
#include <glm/gtc/noise.hpp>

#include "bake/track/Facets.h"
#include "bake/track/Stage.h"

namespace rz::bake {
namespace {

constexpr float cell = chunkSize / 5;
/// How far the land reaches from the road, and where it starts to rise to its rim or sink into the sea.
constexpr float landReach = 19, rimStart = 9, beachStart = 3;
constexpr float belowRoad = 0.1f, shoreHeight = 0.1f;
/// Of the banks of earth that carry a raised road, and of cuttings.
constexpr float bankSlope = 0.45f;

float naturalHeight(const Stage& stage, Vec2 point) {
    const Theme::Land& land = stage.theme.land;
    const float away = stage.course.clearance(point), swell = 0.5f + 0.7f * glm::perlin(point * 0.13f);
    // A negative rim sinks the land into the sea, and the swell shifts the distance so that the
    // shore winds. A positive rim rises between 9 and 19 from the road.
    const float rim = land.rim < 0 ? glm::smoothstep(beachStart, rimStart + 5, away + 2 * swell)
                                   : glm::smoothstep(rimStart, landReach, away) * (0.5f + swell);
    float height = land.hills * swell * glm::smoothstep(1.5f, 8.f, away) + land.rim * rim - belowRoad;
    for (const Pond& pond : stage.layout.ponds) {
        // Negative inside the pond, so its bed deepens towards the middle. Noise aside, a radius
        // of 3 gives 0.9 below the water there. The minimum means that a pond only ever lowers the
        // land.
        const float fromShore = glm::distance(point, pond.at) - pond.radius + glm::perlin(point * 0.35f);
        height = std::min(height, waterLevel + fromShore * 0.3f);
    }
    return height;
}

Color colorOf(const Stage& stage, Vec3 a, Vec3 b, Vec3 c) {
    const Theme::Land& land = stage.theme.land;
    const Vec3 middle = (a + b + c) / 3.f, normal = glm::normalize(glm::cross(b - a, c - a));
    const float speckle = glm::perlin(onGround(middle) * 1.7f);

    Color color = mix(land.low, land.high, clamp01(0.45f + glm::perlin(onGround(middle) * 0.22f) + 0.3f * speckle));
    color = mix(land.verge, color, glm::smoothstep(0.f, 1.4f, stage.course.clearance(onGround(middle)) + speckle));
    // By the facet's slope: all cliff when steeper than about 44 degrees, none when flatter than
    // about 31.
    color = mix(land.cliff, color, glm::smoothstep(0.72f, 0.86f, normal.y));

    // A fixed light baked into the colour, which darkens facets that lean towards positive x or z.
    return dimmed(color, std::min(1.f, 0.96f - 0.22f * normal.x - 0.12f * normal.z));
}

void addCell(Stage& stage, Vec2 low) {
    const auto corner = [&](float x, float z) {
        const Vec2 point = low + Vec2(x, z) * cell;
        return Vec3(point.x, groundHeight(stage, point), point.y);
    };
    const Vec3 a = corner(0, 0), b = corner(0, 1), c = corner(1, 1), d = corner(1, 0);
    const Theme::Land& land = stage.theme.land;
    Mesh mesh;
    for (const auto& [p, q, r] : {std::array{a, b, c}, std::array{a, c, d}}) {
        const Color color = colorOf(stage, p, q, r);
        const auto dry = [&](Vec3 at) { return Spot{at, at.y < waterLevel + shoreHeight ? land.shore : color}; };
        const auto wet = [&](Vec3 at) {
            const float shallow = 1 - glm::smoothstep(-0.1f, 0.35f, waterLevel - at.y);
            return Spot{{at.x, waterLevel, at.z},
                        mix(land.water, white, 0.4f * shallow + 0.15f * clamp01(glm::perlin(onGround(at) * 1.3f)))};
        };
        // A triangle that crosses the water level gets both facets, and the water then hides the
        // part of the ground below it.
        if (std::max({p.y, q.y, r.y}) > waterLevel) addFacet(mesh, {dry(p), dry(q), dry(r)});
        if (std::min({p.y, q.y, r.y}) < waterLevel) addFacet(mesh, {wet(p), wet(q), wet(r)});
    }
    Shape& ground = stage.groundAt((a + c) / 2.f);
    ground.near.append(mesh);
    ground.far.append(mesh);
}

}  // namespace

float groundHeight(const Stage& stage, Vec2 point) {
    if (!stage.theme.land.present) return 0;
    float banked = naturalHeight(stage, point), ceiling = std::numeric_limits<float>::max();
    for (const Station& station : stage.course.stations) {
        // Negative on the road itself, where the `max` calls below keep the bank and the ceiling
        // at the road's level.
        const float away = glm::distance(point, onGround(station.middle())) - station.halfWidth();
        const float level = std::min(station.at(station.left).y, station.at(station.right).y) - belowRoad;
        if (!station.bridge && !station.inLoop)
            banked = std::max(banked, level - std::max(0.f, away - 0.8f) * bankSlope);
        // A cell's width from the edge, or a facet with a corner out there could cut through the road.
        ceiling = std::min(ceiling, level + std::max(0.f, away - cell) * bankSlope);
    }
    // The ceiling wins, so the bank of a high road cannot bury a lower one that passes close by.
    return std::min(banked, ceiling);
}

void addLand(Stage& stage) {
    if (!stage.theme.land.present) return;
    const Rect bounds = stage.course.bounds();
    const IVec2 first = glm::floor((bounds.min - landReach) / cell), last = glm::ceil((bounds.max + landReach) / cell);
    for (int x = first.x; x < last.x; ++x)
        for (int z = first.y; z < last.y; ++z)
            if (stage.course.clearance(Vec2(x, z) * cell) < landReach) addCell(stage, Vec2(x, z) * cell);
}

}  // namespace rz::bake
