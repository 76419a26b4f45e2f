/*
 * Sweeps a coloured cross-section along the course to build the visible road, its kerbs and rails.
 * `addRoad` does this twice, with short segments in full detail and with longer, simpler ones for
 * the distance. `addSegments` takes the section at both ends of a segment and joins matching
 * points with quads, so both ends must list the same points in the same order.
 */
#include "bake/track/Facets.h"
#include "bake/track/Stage.h"

namespace rz::bake {
namespace {

constexpr int stationsASegment = 2, stationsADistantSegment = 4;
constexpr Color railShade = rgb(0xd8d4ee);
constexpr float railHeight = 0.14f, kerbWidth = 0.15f, lineWidth = 0.05f;
constexpr float deckDepth = 0.16f, footingDepth = 0.7f;
constexpr Color pitLaneColor = rgb(0x35c477);

/// A point of the road's cross-section, and the colour from there to the next.
struct Edge {
    Vec2 at;
    Color color;
};

/// Clockwise as a driver sees it, from the foot of the left rail.
std::vector<Edge> crossSection(const Stage& stage, const Station& station, int segment, bool inLoop) {
    const Theme::Road& road = stage.theme.road;
    const float left = station.left, right = station.right, half = stage.course.width / 2 - kerbWidth;
    // A bridge or loop shows its underside and gets a thin deck, while elsewhere the sides reach
    // down into the earth.
    const float depth = station.bridge || station.inLoop ? deckDepth : footingDepth;
    // Stripes change with every segment and bands with every second one: segments 0 to 3 have
    // stripes 0, 1, 0, 1 and bands 0, 0, 1, 1.
    const int stripe = segment % 2, band = segment / 2 % 2;
    const Color surface = dimmed(inLoop ? road.loop : road.surface, band ? 1 : 0.955f);
    const Color rail = road.rail[band], kerb = road.kerb[stripe], lane = dimmed(pitLaneColor, stripe ? 1 : 0.92f);
    // The lane colour fills what lies between the kerb and the normal road. Where the edge is at
    // half the course's width that strip has no breadth, and it opens only where the road widens.
    return {{{left - railWidth, -depth}, road.side},
            {{left - railWidth, railHeight}, rail},
            {{left, railHeight}, rail * railShade},
            {{left, 0}, kerb},
            {{left + kerbWidth, 0}, lane},
            {{-half, 0}, surface},
            {{-lineWidth / 2, 0}, stripe ? road.line : surface},
            {{lineWidth / 2, 0}, surface},
            {{half, 0}, lane},
            {{right - kerbWidth, 0}, kerb},
            {{right, 0}, rail * railShade},
            {{right, railHeight}, rail},
            {{right + railWidth, railHeight}, road.side},
            {{right + railWidth, -depth}, dimmed(inLoop ? road.loop : road.side, band ? 0.9f : 0.72f)}};
}

/// The rails and one plain surface between them.
std::vector<Edge> distantCrossSection(const Stage& stage, const Station& station, int segment, bool inLoop) {
    // A distant segment is twice as long, so doubling its number keeps its bands level with the
    // near ones.
    const std::vector<Edge> all = crossSection(stage, station, segment * 2, inLoop);
    // These indices follow the order of the list in `crossSection`, so a point added there moves
    // them.
    return {all[0], all[2], {all[3].at, all[5].color}, all[10], {all[11].at, all[12].color}, all[13]};
}

void addSegments(Stage& stage, Mesh Shape::*detail, int step, auto sectionOf) {
    const auto on = [](const Station& station, const Edge& edge) { return station.at(edge.at.x, edge.at.y); };
    for (int first = 0; first < std::ssize(stage.course.stations); first += step) {
        const Station &a = stage.course.station(first), &b = stage.course.station(first + step);
        const auto near = sectionOf(stage, a, first / step, a.inLoop),
                   far = sectionOf(stage, b, first / step, a.inLoop);
        // Both levels of detail change chunks at the same stations, or there would be gaps between them.
        Mesh& mesh =
            stage.groundAt(stage.course.station(first - first % stationsADistantSegment).pose.position).*detail;
        const bool seenFromBelow = a.bridge || a.inLoop;
        // The last edge runs from the right foot back to the left and forms the underside, left
        // out where earth hides it.
        for (std::size_t i = 0; i < near.size() - (seenFromBelow ? 0 : 1); ++i) {
            const std::size_t next = (i + 1) % near.size();
            // Both ends are summed, so a strip that narrows to nothing at one end is still drawn.
            if (glm::distance(near[i].at, near[next].at) + glm::distance(far[i].at, far[next].at) > 1e-4f)
                addQuad(mesh, {on(a, near[i]), on(a, near[next]), on(b, far[i]), on(b, far[next])}, near[i].color);
        }
    }
}

}  // namespace

void addRoad(Stage& stage) {
    addSegments(stage, &Shape::near, stationsASegment, crossSection);
    addSegments(stage, &Shape::far, stationsADistantSegment, distantCrossSection);
}

}  // namespace rz::bake
