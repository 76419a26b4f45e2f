/*
 * Recognises drawings by comparing point clouds. A drawing, given as points or read from XML, is
 * resampled to a fixed count of points and then centred and scaled, so that clouds can be compared
 * directly. The classifier pairs the candidate's points with those of each template and turns the
 * smallest distance into a score.
 */
#include "device/gesture/Gesture.h"

#include <numeric>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace rz {
namespace {

constexpr int pointCount = Gesture::pointCount;
using Cloud = std::array<Vec2, pointCount>;

/// The distance at which the score has fallen to 0.
constexpr float hopelessDistance = 2;

/// Evenly along the ink. The jump from one stroke to the next counts for nothing.
Cloud resample(std::span<const GesturePoint> drawn) {
    const auto inkBefore = [&](std::size_t i) {
        return drawn[i].stroke == drawn[i - 1].stroke ? glm::distance(drawn[i - 1].position, drawn[i].position) : 0.f;
    };
    float length = 0;
    for (std::size_t i = 1; i < drawn.size(); ++i) length += inkBefore(i);

    Cloud cloud;
    // The last slot is usually filled from here, as the walk stops short of the full length. With
    // 62 units of ink the spacing is 2, and point 31 at 62 is not below 62. A lone dot has no ink,
    // so all its points come from here.
    cloud.fill(drawn.back().position);
    const float spacing = length / (pointCount - 1);
    float walked = 0;
    int placed = 0;
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        const float ink = inkBefore(i);
        // After each segment the next point lies at or beyond the distance walked, so a segment
        // without ink places nothing and is never divided by.
        for (; placed < pointCount && float(placed) * spacing < walked + ink; ++placed)
            cloud[placed] =
                glm::mix(drawn[i - 1].position, drawn[i].position, (float(placed) * spacing - walked) / ink);
        walked += ink;
    }
    return cloud;
}

/// Around the origin, with the longer side 1.
Cloud normalize(Cloud cloud) {
    Rect bounds{cloud[0], cloud[0]};
    for (const Vec2& point : cloud) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    const float side = std::max(bounds.size().x, bounds.size().y);
    const Vec2 centroid = std::accumulate(cloud.begin(), cloud.end(), Vec2(0)) / float(pointCount);
    // A dot has no side to divide by, so its points all go to the origin.
    for (Vec2& point : cloud) point = side > 0 ? (point - centroid) / side : Vec2(0);
    return cloud;
}

/// Pairs each point, from `start` on, with the nearest free one. Early pairs had more choice, and so weigh more.
float greedyDistance(const Cloud& from, const Cloud& to, int start) {
    std::vector<Vec2> free(to.begin(), to.end());
    float sum = 0;
    for (int step = 0; step < pointCount; ++step) {
        const Vec2 point = from[(start + step) % pointCount];
        const auto nearest =
            std::ranges::min_element(free, {}, [&](Vec2 other) { return glm::distance(point, other); });
        // The weight falls from 1 for the first pair to 1/32 for the last. The distance must be
        // added before the erase, which invalidates the iterator.
        sum += (1 - float(step) / pointCount) * glm::distance(point, *nearest);
        free.erase(nearest);
    }
    return sum;
}

float cloudDistance(const Cloud& a, const Cloud& b) {
    constexpr int stride = 5;  // about the root of the point count, which is as good as trying every start
    float least = INFINITY;
    // The greedy pairing depends on its start and on which cloud chooses, so both directions are
    // tried from 0, 5 and so on up to 30.
    for (int start = 0; start < pointCount; start += stride)
        least = std::min({least, greedyDistance(a, b, start), greedyDistance(b, a, start)});
    return least;
}

}  // namespace

Gesture::Gesture(std::span<const GesturePoint> drawn, std::string name) : name(std::move(name)) {
    if (drawn.empty()) fail("a gesture needs at least one point");
    cloud = normalize(resample(drawn));
}

std::optional<Gesture> Gesture::fromXml(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    const pugi::xml_node root = document.child("Gesture");

    std::vector<GesturePoint> points;
    int strokeId = 0;
    for (const pugi::xml_node stroke : root.children("Stroke")) {
        for (const pugi::xml_node point : stroke.children("Point")) {
            const auto x = parseNumber(point.attribute("X").value()), y = parseNumber(point.attribute("Y").value());
            // One unreadable coordinate rejects the whole gesture.
            if (!x || !y) return std::nullopt;
            points.push_back({Vec2(*x, *y), strokeId});
        }
        ++strokeId;
    }
    if (points.empty()) return std::nullopt;
    const std::string name = root.attribute("Name").value();
    // Only the last "~" cuts, so "a~b~01" becomes "a~b"; without one the name stays whole.
    return Gesture(points, name.substr(0, name.rfind('~')));
}

GestureMatch classify(const Gesture& candidate, std::span<const Gesture> templates) {
    GestureMatch best;
    float least = INFINITY;
    for (const Gesture& known : templates) {
        const float distance = cloudDistance(candidate.cloud, known.cloud);
        // On a tie the earlier template stays. Without templates the name is empty and the score
        // 0.
        if (distance >= least) continue;
        least = distance;
        // A distance of 0.5 scores 0.75. From 2 on the score is 0, yet the nearest template is
        // still named.
        best = {known.name, std::max(1 - distance / hopelessDistance, 0.f)};
    }
    return best;
}

}  // namespace rz
