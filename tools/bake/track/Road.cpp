#include "bake/track/Facets.h"
#include "bake/track/Stage.h"

namespace rz::bake {
namespace {

constexpr int stationsASegment = 2;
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
    const float depth = station.bridge || station.inLoop ? deckDepth : footingDepth;
    const int stripe = segment % 2, band = segment / 2 % 2;
    const Color surface = dimmed(inLoop ? road.loop : road.surface, band ? 1 : 0.955f);
    const Color rail = road.rail[band], kerb = road.kerb[stripe], lane = dimmed(pitLaneColor, stripe ? 1 : 0.92f);
    return {{{left - railWidth, -depth}, road.side},
            {{left - railWidth, railHeight}, rail},
            {{left, railHeight}, dimmed(rail, 0.8f)},
            {{left, 0}, kerb},
            {{left + kerbWidth, 0}, lane},
            {{-half, 0}, surface},
            {{-lineWidth / 2, 0}, stripe ? road.line : surface},
            {{lineWidth / 2, 0}, surface},
            {{half, 0}, lane},
            {{right - kerbWidth, 0}, kerb},
            {{right, 0}, dimmed(rail, 0.8f)},
            {{right, railHeight}, rail},
            {{right + railWidth, railHeight}, road.side},
            {{right + railWidth, -depth}, dimmed(inLoop ? road.loop : road.side, band ? 0.8f : 0.72f)}};
}

}  // namespace

void addRoad(Stage& stage) {
    for (int segment = 0; segment * stationsASegment < std::ssize(stage.course.stations); ++segment) {
        const Station& a = stage.course.station(segment * stationsASegment);
        const Station& b = stage.course.station((segment + 1) * stationsASegment);
        const auto near = crossSection(stage, a, segment, a.inLoop), far = crossSection(stage, b, segment, a.inLoop);
        const bool seenFromBelow = a.bridge || a.inLoop;
        for (std::size_t i = 0; i < near.size() - (seenFromBelow ? 0 : 1); ++i) {
            const std::size_t next = (i + 1) % near.size();
            if (glm::distance(near[i].at, near[next].at) + glm::distance(far[i].at, far[next].at) < 1e-4f) continue;
            const auto on = [](const Station& station, const Edge& edge) { return station.at(edge.at.x, edge.at.y); };
            addQuad(stage.groundAt(a.pose.position),
                    {on(a, near[i]), on(a, near[next]), on(b, far[i]), on(b, far[next])}, near[i].color);
        }
    }
}

}  // namespace rz::bake
