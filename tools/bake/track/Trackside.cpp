/*
 * Adds the parts of a track that belong to racing. Small meshes are drawn flat, with x across the
 * road and z along it, and `Stage::layOnRoad` bends them into place, while buildings, pillars and
 * posts stand upright as placed props. Positions come from the course's features and stations and
 * from the baked race data. Buildings and the views of loops also reserve ground, which keeps
 * scattered scenery away later.
 */
#include "bake/track/Facets.h"
#include "bake/track/Stage.h"

namespace rz::bake {
namespace {

/// The width of road that gantries and tunnels are drawn for.
constexpr float drawnWidth = 2.4f;
/// Paint lies this far above the road.
constexpr float paintHeight = 0.01f;
constexpr float postSpacing = 2.6f, arrowSpacing = 1.3f, pillarSpacing = 3;
constexpr Color ink = rgb(0x1b2050), warning = rgb(0xffd23f);

// The area's x runs across the road and its y along it. The result is in local coordinates and
// still has to be laid or posed.
void addPaint(Mesh& mesh, Rect area, Color color) {
    const auto at = [](float x, float z) { return Vec3(x, paintHeight, z); };
    addQuad(mesh,
            {at(area.min.x, area.min.y), at(area.max.x, area.min.y), at(area.min.x, area.max.y),
             at(area.max.x, area.max.y)},
            color);
}

/// An upright picture that oncoming drivers read.
Shape sign(const std::string& picture, Vec3 center, Vec2 size) {
    // v runs downward as in a picture, so v = 0 is the top edge, half the height above the center.
    const auto corner = [&](float u, float v) {
        return Spot{center + Vec3((u - 0.5f) * size.x, (0.5f - v) * size.y, 0), white, {u, v}};
    };
    Mesh mesh;
    addQuad(mesh, {corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 0)}, picture);
    return {mesh, mesh};
}

// Only the width changes: a road 3 wide gives 1.25, and a gantry keeps its height and depth.
Vec3 stretchToRoad(const Stage& stage) { return {stage.course.width / drawnWidth, 1, 1}; }

/// Stands a building on the ground with its front to the road, where there is ground and room.
void addBuilding(Stage& stage, const std::string& model, float distance, float across) {
    constexpr float footprint = 1.5f;
    const TrackPose pose = stage.course.poseAt(distance, across);
    if (stage.course.clearance(onGround(pose.position)) < 0.6f) return;
    // Points back across the road to its middle. Dropping the y part keeps the building upright
    // beside a banked road; `across` must not be 0, or no direction is left.
    const Vec3 toRoad = pose.right() * -across * Vec3(1, 0, 1);
    const float height = stage.theme.land.present ? footing(stage, onGround(pose.position)) : pose.position.y;
    stage.place(stage.prop(model), {pose.position.x, height, pose.position.z}, lookRotation(toRoad));
    stage.reserve(onGround(pose.position), footprint);
}

void addStart(Stage& stage, const TrackData& track) {
    constexpr int squares = 12, rows = 3;
    const float square = stage.course.width / squares;
    Mesh line;
    // The half square centers an even number of columns on the road. At a width of 2.4 a square is
    // 0.2, and the column centers run from -1.1 to 1.1.
    for (int x = 0; x < squares; ++x)
        for (int z = 0; z < rows; ++z)
            addPaint(line, Rect::around((Vec2(x - squares / 2, z - rows / 2) + Vec2(0.5f, 0)) * square, Vec2(square)),
                     (x + z) % 2 ? ink : white);
    stage.layOnRoad({line, line}, startLineDistance);

    Mesh box;
    addPaint(box, {{-0.26f, 0.34f}, {0.26f, 0.38f}}, white);
    for (const float x : {-0.24f, 0.24f}) addPaint(box, Rect::around({x, 0.22f}, {0.04f, 0.24f}), white);
    // The boxes take each slot's own pose instead of being bent along the road, and go into the
    // near mesh only, so they vanish in the distance.
    for (const TrackPose& slot : track.grid)
        stage.groundAt(slot.position).near.append(box, compose(slot.position, slot.rotation, Vec3(1)));

    // Beyond the line, so that the whole gantry is in view from the grid.
    const float gantry = startLineDistance + 1.4f;
    stage.layOnRoad(stage.shapeOf(stage.theme.road.gantry), gantry, 0, stretchToRoad(stage));
    stage.layOnRoad(sign("racing/scenery/start", {0, 1.62f, -0.08f}, {2.84f, 0.54f}), gantry, 0, stretchToRoad(stage));
    for (const float side : {-1.f, 1.f})
        for (const float distance : {-0.2f, 4.4f})
            addBuilding(stage, "circuit#stand", distance, side * (stage.course.width / 2 + 1.2f));
}

void addPit(Stage& stage, const Feature& pit) {
    const float half = stage.course.width / 2, lane = pit.side * (half + pitLaneWidth / 2);
    // Just beyond the box where the car stops, so that the chase camera has the sign ahead of it and not overhead.
    const float arch = pit.middle() + 2;
    stage.layOnRoad(stage.shapeOf("circuit#pitArch"), arch, lane, {pit.side, 1, 1});
    // Only the sign's offset changes with the side. Mirroring its scale, as for the arch, would
    // turn the picture back to front.
    stage.layOnRoad(sign("racing/scenery/pit", {pit.side * 0.05f, 1.15f, -0.04f}, {1.3f, 0.46f}), arch, lane);
    addBuilding(stage, "circuit#garage", pit.middle(), pit.side * (half + pitLaneWidth + 1));

    Mesh dash, arrow;
    addPaint(dash, Rect::around({}, {0.06f, 0.3f}), warning);
    // Dashes of 0.3 every 0.5 leave gaps of 0.2, and both ends of the pit stay open for 1. A pit
    // from 10 to 20 has dashes from 11 to 18.5.
    for (float distance = pit.from + 1; distance < pit.to - 1; distance += 0.5f)
        stage.layOnRoad({dash}, distance, pit.side * (half - 0.15f));
    addFacet(arrow, {Spot{{-0.22f, paintHeight, 0}}, {{0, paintHeight, 0.45f}}, {{0.22f, paintHeight, 0}}});
    addPaint(arrow, {{-0.08f, -0.35f}, {0.08f, 0}}, white);
    // The offset toward the road grows with the square of the distance, so the arrows curve into
    // the lane: 0.46 at 3 before the middle, 0.23 at 1.8 and 0.11 at 0.6.
    for (const float before : {3.f, 1.8f, 0.6f})
        stage.layOnRoad({arrow}, pit.middle() - before, lane - pit.side * (0.1f + before * before * 0.04f));
}

void addRamp(Stage& stage, const Feature& jump) {
    constexpr int stripes = 8;
    const float half = stage.course.width / 2;
    // `part` runs from 0 at the foot to 1 at the lip. The lip is at z = 0, so laying the mesh at
    // `lipOf(jump)` makes the slope rise before that point.
    const auto at = [](float x, float part) {
        return Vec3(x, paintHeight + rampHeight * part, rampLength * (part - 1));
    };
    Mesh ramp;
    for (int i = 0; i < stripes; ++i) {
        const float from = float(i) / stripes, to = float(i + 1) / stripes;
        addQuad(ramp, {at(-half, from), at(half, from), at(-half, to), at(half, to)},
                i % 2 ? warning : stage.theme.road.loop);
    }
    const Vec3 down = -axis::up * rampHeight;
    // The upright face under the lip lists its corners from right to left, the reverse of the
    // slope's, so that it faces onward along the road.
    addQuad(ramp, {at(half, 1) + down, at(-half, 1) + down, at(half, 1), at(-half, 1)}, ink);
    addFacet(ramp, {Spot{at(-half, 0), ink}, {at(-half, 1) + down, ink}, {at(-half, 1), ink}});
    addFacet(ramp, {Spot{at(half, 0), ink}, {at(half, 1), ink}, {at(half, 1) + down, ink}});
    addPaint(ramp, {{-half, 0}, {half, 0.7f}}, stage.theme.land.water);
    stage.layOnRoad({ramp, ramp}, lipOf(jump));
    for (const float side : {-1.f, 1.f})
        stage.layOnRoad(stage.shapeOf("circuit#flag"), lipOf(jump), side * (half + railWidth / 2),
                        Vec3(side, 1, 1) * 1.4f);
}

void addZone(Stage& stage, const std::string& model, const TrackBox& zone) {
    const TrackPose& pose = zone.pose;

    // The zone is known only by its place in the world, so it is turned back into road
    // coordinates. The station's index times the spacing gives the distance, and the offset in
    // that station's frame adds the rest: station 40 at a spacing of 0.25 with offset.z = 0.1
    // gives 10.1. Comparing heights as well picks the right level where the road crosses itself.
    const auto nearest = std::ranges::min_element(stage.course.stations, {}, [&](const Station& station) {
        return glm::distance(station.pose.position, pose.position);
    });
    const Vec3 offset = glm::inverse(nearest->pose.rotation) * (pose.position - nearest->pose.position);
    stage.layOnRoad(stage.shapeOf(model),
                    float(nearest - stage.course.stations.begin()) * stage.course.spacing() + offset.z, offset.x);
}

void addPillars(Stage& stage) {
    for (float distance = 0; distance < stage.course.length; distance += pillarSpacing) {
        const Station& station = stage.course.station(stage.course.indexAt(distance));
        const Vec3 top = station.at(0, -0.1f);
        // A pillar must not come down on a lower stretch of road. With its top at 4, a road at 2.5
        // close below rules it out, but one at 3.5 does not, which spares the pillar its own
        // stretch.
        const bool overRoad = std::ranges::any_of(stage.course.stations, [&](const Station& other) {
            return other.middle().y < top.y - 1 &&
                   glm::distance(onGround(other.middle()), onGround(top)) < other.halfWidth() + 0.5f;
        });
        if (!station.bridge || station.inLoop || overRoad) continue;
        // The y scale is the drop to the ground with 0.2 to spare: a top at 3.9 over ground at 0.5
        // gives 3.6. `groundHeight` rather than `footing` takes pillars to the bottom of ponds.
        stage.place(stage.prop("circuit#pillar"), top, {}, {1, top.y - groundHeight(stage, onGround(top)) + 0.2f, 1});
    }
}

/// Arrows round the outside of the bends, and the theme's posts along the rest of the rails.
void addPosts(Stage& stage) {
    const Course& course = stage.course;
    const std::vector<Scatter>& posts = stage.theme.road.posts;
    int count = 0;
    for (float distance = 3.4f; distance < course.length - 2;) {
        const Station& station = course.station(course.indexAt(distance));
        // Advancing before either `continue` keeps the loop moving through loops and bends.
        distance += station.bend == 0 ? postSpacing : arrowSpacing;
        if (station.inLoop) continue;
        const Quat upright = lookRotation(station.pose.forward() * Vec3(1, 0, 1));
        if (station.bend != 0) {
            // The board goes to the side opposite the bend's sign, which is the outside. The same
            // sign mirrors the board, so its arrow points the right way in both directions.
            const float turn = std::copysign(1.f, station.bend);
            stage.place(stage.prop("circuit#arrowBoard"), station.at(-turn * (course.width / 2 + 0.2f)),
                        upright * turnAbout(axis::up, -turn * 40), Vec3(turn, 1, 1) * 0.8f);
            continue;
        }
        // `count` advances only where posts are placed, so bends do not upset their turns: three
        // kinds come as 0, 1, 2, 0. The list must not be empty, which the caller checks. Both
        // rails get the same model, but each draws its own paint.
        const Scatter& post = posts[count++ % posts.size()];
        for (const float side : {-1.f, 1.f})
            stage.place(stage.prop(post.model, post.paints.empty() ? "" : stage.random.pick(post.paints)),
                        station.at((side < 0 ? station.left : station.right) + side * railWidth), upright,
                        {side, 1, 1});
    }
}

}  // namespace

void addTrackside(Stage& stage, const TrackData& track) {
    addStart(stage, track);
    for (const Feature& pit : stage.course.all(FeatureKind::Pit)) addPit(stage, pit);
    for (const Feature& jump : stage.course.all(FeatureKind::Jump)) addRamp(stage, jump);
    for (const Feature& tunnel : stage.course.all(FeatureKind::Tunnel))
        stage.layOnRoad(stage.shapeOf(stage.theme.road.tunnel), tunnel.middle(), 0, stretchToRoad(stage));
    for (const auto& booster : track.boosters) addZone(stage, "circuit#booster", booster.box);
    for (const auto& slow : track.slowZones) addZone(stage, "circuit#puddle", slow);
    // Three circles, at the viewpoint, halfway and at the loop's center, keep scattered scenery
    // out of the line of sight.
    for (const auto& loop : track.loops)
        for (const float part : {0.f, 0.5f, 1.f})
            stage.reserve(onGround(glm::mix(loop.viewpoint, loop.center, part)), 2.2f);
    if (stage.theme.land.present) addPillars(stage);
    if (!stage.theme.road.posts.empty()) addPosts(stage);
}

}  // namespace rz::bake
