/*
 * The plane geometry and curves from which shapes are made: how many sides a circle needs, smooth
 * curves through given points, and outlines cut into triangles. An outline goes through
 * tidyOutline before triangulate, because the search for ears relies on its anticlockwise order
 * and on no point being repeated in a row.
 */
#include "bake/model/Curves.h"

#include "engine/core/Log.h"

namespace rz::bake {
namespace {

constexpr int fewestSides = 6, mostSides = 64;

// A corner is an ear when it turns left and no other point lies in or on its triangle. Straight
// corners fail the first test, which also keeps weightsOf from dividing by zero.
bool isEar(const std::vector<Vec2>& outline, const std::array<Vec2, 3>& ear) {
    const auto [a, b, c] = ear;
    return cross2(b - a, c - b) > 0 && std::ranges::none_of(outline, [&](Vec2 point) {
               const Vec3 weights = weightsOf(point, a, b, c);
               return point != a && point != b && point != c && std::min({weights.x, weights.y, weights.z}) >= 0;
           });
}

}  // namespace

// With n sides, a side lies about radius * (pi / n)² / 2 inside the circle, which is solved here
// for n. Radius 1 and tolerance 0.01 give pi / 2 * sqrt(50) = 11.1, rounded up to 12 and doubled
// to 24. Beyond 64 sides the limit wins over the tolerance.
int sidesFor(float radius, float tolerance) {
    return std::clamp(2 * int(std::ceil(pi / 2 * std::sqrt(radius / (2 * tolerance)))), fewestSides, mostSides);
}

std::vector<Vec4> curveThrough(const std::vector<Vec4>& points, bool closed, float tolerance) {
    const int count = int(points.size());
    // A closed curve wraps around at its ends; an open one repeats its end point, so the handle
    // there follows the only span it has.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // Handles a third as long as their own span keep unevenly spaced points from making loops.
    const auto handle = [&](int i, float span) {
        const Vec4 in = point(i) - point(i - 1), out = point(i + 1) - point(i);
        return (in + out) / (glm::length(in) + glm::length(out)) * span / 3.f;
    };

    std::vector<Vec4> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec4 a = point(i), d = point(i + 1);
        // A point given twice adds no span. Its neighbours' handles then see a difference of zero
        // on one side and follow the straight chord, which is what leaves a corner.
        if (a == d) continue;
        const Vec4 b = a + handle(i, glm::distance(a, d)), c = d - handle(i + 1, glm::distance(a, d));
        // This is 0 for evenly spaced handles on a straight line, which then needs one step. A
        // bend of 0.1 at tolerance 0.01 gives sqrt(5) = 2.2, so 3 steps.
        const float bend = std::max(glm::length(a - 2.f * b + c), glm::length(b - 2.f * c + d));
        const int steps = std::max(1, int(std::ceil(std::sqrt(bend / (2 * tolerance)))));
        // Each span leaves out its end, because the next one starts there; an open curve gets its
        // last point after the loop.
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps), s = 1 - t;
            curve.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

std::vector<Vec2> curveThrough(const std::vector<Vec2>& points, bool closed, float tolerance) {
    std::vector<Vec4> wide;
    for (const Vec2& point : points) wide.emplace_back(point, 0, 0);
    wide = curveThrough(wide, closed, tolerance);
    return {wide.begin(), wide.end()};
}

// Each weight is the share of the whole triangle's area that lies opposite its corner, so the
// three add up to 1. The corners must not lie on one line.
Vec3 weightsOf(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return Vec3(cross2(b - point, c - point), cross2(c - point, a - point), cross2(a - point, b - point)) /
           cross2(b - a, c - a);
}

std::vector<Vec2> tidyOutline(std::vector<Vec2> outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.front() == outline.back()) outline.pop_back();
    if (outline.size() < 3) fail("an outline needs three points");
    // Twice the signed area, which is negative for a clockwise outline.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += cross2(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// Each round cuts off one ear, so an outline of n points gives at most n - 2 triangles.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    while (outline.size() >= 3) {
        const std::size_t count = outline.size();
        const auto earAt = [&](std::size_t i) {
            return std::array{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
        };
        // The ear with the shortest cut, because slivers wrap badly onto a curved surface.
        std::size_t best = count;
        float shortest = INFINITY;
        for (std::size_t i = 0; i < count; ++i) {
            const auto ear = earAt(i);
            const float cut = glm::distance(ear[0], ear[2]);
            if (cut < shortest && isEar(outline, ear)) best = i, shortest = cut;
        }
        if (best == count) break;  // What is left has no area.
        triangles.push_back(earAt(best));
        outline.erase(outline.begin() + std::ptrdiff_t(best));
    }
    return triangles;
}

}  // namespace rz::bake
