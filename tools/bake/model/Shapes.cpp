/*
 * Builds the triangles of one part's shape, and cuts up long ones. Balls, cylinders and tori run a
 * profile round the y axis in lathe, while boxes, slabs and tubes stack rings of their own; loft
 * skins them all. Winding tells outside from inside: outward corrects it by the enclosed volume,
 * whereas slabs and flat shapes rely on the order of their points. Tapering comes last, on the
 * finished triangles.
 */
#include "bake/model/Shapes.h"

#include "bake/model/Curves.h"

namespace rz::bake {
namespace {

using Triangles = std::vector<Triangle>;
using Ring = std::vector<Vec3>;

Vec2 onCircle(float turns) { return {std::cos(2 * pi * turns), std::sin(2 * pi * turns)}; }

/// Points of an arc of the unit circle, both ends included.
std::vector<Vec2> arc(float fromTurns, float toTurns, int steps) {
    // A full turn repeats its first point at the end: arc(0, 1, 4) gives five points.
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) points.push_back(onCircle(std::lerp(fromTurns, toTurns, float(i) / float(steps))));
    return points;
}

/// A skin over closed rings of equally many points.
Triangles loft(const std::vector<Ring>& rings) {
    // Each pair of neighbouring rings gets two triangles a point, so 3 rings of 8 points make 32.
    // The first and last ring stay open; callers shrink them to a point, add caps or let the two
    // coincide.
    Triangles triangles;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        const Ring &low = rings[r - 1], &high = rings[r];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            triangles.push_back({low[i], low[next], high[next]});
            triangles.push_back({low[i], high[next], high[i]});
        }
    }
    return triangles;
}

/// Turns triangles round where need be, by the sign of the volume they enclose.
Triangles outward(Triangles triangles) {
    // Each term is six times the signed volume between a triangle and the origin. Over a closed
    // skin the parts outside cancel, wherever the origin lies.
    float volume = 0;
    for (const auto& [a, b, c] : triangles) volume += glm::dot(a, glm::cross(b, c));
    if (volume < 0)
        for (Triangle& triangle : triangles) std::ranges::reverse(triangle);
    return triangles;
}

class Shaper {
public:
    Shaper(const Part& part, float tolerance) : part_(part), tolerance_(tolerance) {}

    // The first shape found wins, so a part with both a ball and a box is a ball. Boxes and
    // cylinder heights are given in full and halved here, balls and tori by radii.
    Triangles shape() const {
        if (part_.ball) return ball(*part_.ball);
        if (part_.box) return box(*part_.box / 2.f);
        if (part_.cylinder) return cylinder(part_.cylinder->x, part_.cylinder->y / 2);
        if (part_.torus) return torus(part_.torus->x, part_.torus->y);
        if (!part_.tube.empty()) return tube();
        if (!part_.lathe.empty()) return lathe(curved(part_.lathe, false));
        if (!part_.slab.empty()) return slab(tidyOutline(curved(part_.slab, true)));
        if (part_.disc) return disc(*part_.disc);
        if (!part_.patch.empty()) return face(tidyOutline(curved(part_.patch, true)), 0);
        if (!part_.stroke.empty()) return stroke();
        return {};
    }

private:
    int sides(float radius) const { return part_.sides > 0 ? part_.sides : sidesFor(radius, tolerance_); }
    // A part's own count of sides does not change its rounded edges, which follow the tolerance
    // alone.
    int quarterSteps(float radius) const { return std::max(1, sidesFor(radius, tolerance_) / 4); }
    std::vector<Vec2> curved(const std::vector<Vec2>& points, bool closed) const {
        return part_.smooth ? curveThrough(points, closed, tolerance_) : points;
    }

    Triangles lathe(const std::vector<Vec2>& profile, int count = 0) const {
        constexpr int sidesAFold = 4;
        const int folds = int(part_.ripple.x);
        if (count == 0) count = sides(std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x);
        // Ripples need a multiple of the folds, so that each fold gets the same corners: 24 sides
        // and 5 folds give 48 / 5 = 9 corners a fold, 45 in all.
        if (folds > 0) count = folds * std::max(sidesAFold, 2 * count / folds);

        std::vector<Ring> rings;
        for (const Vec2& point : profile) {
            Ring& ring = rings.emplace_back();
            for (int i = 0; i < count; ++i) {
                const float turns = float(i) / float(count);
                const Vec2 around = onCircle(turns) * point.x * (1 + part_.ripple.y * onCircle(turns * folds).x);
                ring.emplace_back(around.y, point.y, around.x);
            }
        }
        return outward(loft(rings));
    }

    Triangles ball(Vec3 radii) const {
        // With its poles on its longest axis, a slender ball needs few sides around them.
        const float longest = std::max({radii.x, radii.y, radii.z});
        // The axis that the poles move to: 0 leaves them on y, 1 is x, 2 is z. A ball that is
        // round about y, or will be tapered along it, keeps them there. Radii of (3, 1, 1) give 1,
        // and the sides around then follow the radius 1, not 3.
        const int shift = radii.y == longest || radii.x == radii.z || part_.taper != Vec2(1) ? 0
                          : radii.x == longest                                               ? 1
                                                                                             : 2;
        const int around = sides(std::max(radii[(3 - shift) % 3], radii[2 - shift]));
        Triangles triangles = lathe(arc(-0.25f, 0.25f, std::max(2, sides(longest) / 2)), around);
        // With boxy 0 the power is 2, the divisor below equals the length, and an ellipsoid
        // results. With boxy 1 it is 6, and a diagonal point of the unit ball moves from 0.577 on
        // each axis to about 0.833, towards the corner of a cube.
        const float power = 2 + 4 * part_.boxy;
        for (Triangle& triangle : triangles)
            for (Vec3& point : triangle) {
                // A cyclic swap of axes is a turn and not a mirroring, so the winding from lathe
                // holds.
                point = {point[shift], point[(shift + 1) % 3], point[(shift + 2) % 3]};
                const Vec3 raised = glm::pow(glm::abs(point), Vec3(power));
                point *= radii * glm::length(point) / std::pow(raised.x + raised.y + raised.z, 1 / power);
            }
        return triangles;
    }

    /// The side of something `2 * half` high with rounded edges: how far in from the widest, and how high.
    std::vector<Vec2> roundedSide(float half, float round) const {
        if (round <= 0) return {{0, -half}, {0, half}};
        std::vector<Vec2> side;
        // Runs from bottom to top. For half 1 and round 0.2 it goes from (-0.2, -1) to (0, -0.8),
        // then from (0, 0.8) to (-0.2, 1).
        for (const float end : {-1.f, 1.f})
            for (const Vec2& point : arc((end - 1) / 8, (end + 1) / 8, quarterSteps(round)))
                side.push_back(Vec2(-round, end * (half - round)) + point * round);
        return side;
    }

    Triangles box(Vec3 half) const {
        const float round = std::min({part_.round, half.x, half.y, half.z});
        std::vector<Ring> rings;
        for (const Vec2& level : roundedSide(half.y, round)) {
            Ring& ring = rings.emplace_back();
            for (const float from : {0.f, 0.25f, 0.5f, 0.75f}) {
                const Vec2 corner = glm::sign(onCircle(from + 0.125f)) * (Vec2(half.x, half.z) - round);
                for (const Vec2& way : arc(from, from + 0.25f, quarterSteps(round))) {
                    // At the lowest and highest level the radius comes to 0, so a quarter's points
                    // fall together on one corner and the ring is a plain rectangle.
                    const Vec2 point = corner + way * (round + level.x);
                    ring.emplace_back(point.x, level.y, point.y);
                }
            }
        }
        Triangles triangles = loft(rings);
        const std::size_t quarter = rings.front().size() / 4;
        const Ring &bottom = rings.front(), &top = rings.back();
        // Two triangles close each end, as its ring has just four distinct corners, at 0, quarter,
        // 2 * quarter and 3 * quarter. Top and bottom wind oppositely, to agree with the sides.
        for (const std::size_t i : {quarter, 2 * quarter}) {
            triangles.push_back({bottom[0], bottom[i + quarter], bottom[i]});
            triangles.push_back({top[0], top[i], top[i + quarter]});
        }
        return outward(triangles);
    }

    Triangles cylinder(float radius, float half) const {
        // Starting and ending on the axis closes both ends: radius 1 and height 2 without rounding
        // give (0, -1), (1, -1), (1, 1), (0, 1).
        std::vector<Vec2> profile{{0, -half}};
        for (const Vec2& level : roundedSide(half, std::min({part_.round, radius, half})))
            profile.emplace_back(radius + level.x, level.y);
        profile.emplace_back(0, half);
        return lathe(profile);
    }

    Triangles torus(float radius, float thickness) const {
        // The circle's last point repeats its first, so the first and last ring meet and the skin
        // is closed.
        std::vector<Vec2> profile = arc(0, 1, sidesFor(thickness, tolerance_));
        for (Vec2& point : profile) point = Vec2(radius, 0) + point * thickness;
        return lathe(profile);
    }

    /// The curve's points with the way it runs at each, and further ones that round off its ends.
    struct Station {
        Vec3 center, way;
        float radius;
    };
    std::vector<Station> stationsAlong(const std::vector<Vec4>& points) const {
        const std::vector<Vec4> curve = curveThrough(points, false, tolerance_);
        if (curve.size() < 2) fail("a curve needs two different points");
        const int last = int(curve.size()) - 1;
        std::vector<Station> stations;
        for (int i = 0; i <= last; ++i) {
            const Vec3 center(curve[i]),
                way = normalizedOrZero(curve[std::min(i + 1, last)] - curve[std::max(i - 1, 0)]);
            const float radius = curve[i].w;
            const int steps = std::max(2, quarterSteps(radius));
            // At an end, cap.y moves the ring along the way and cap.x shrinks it, so a half ball
            // of the end's radius reaches beyond the curve. Points between get one ring at full
            // radius.
            for (const Vec2& cap : i == 0      ? arc(-0.25f, 0, steps)
                                   : i == last ? arc(0, 0.25f, steps)
                                               : std::vector{Vec2(1, 0)})
                stations.push_back({center + way * cap.y * radius, way, cap.x * radius});
        }
        return stations;
    }

    Triangles tube() const {
        const int count = sides(std::ranges::max(part_.tube, {}, [](Vec4 point) { return point.w; }).w);
        const std::vector<Station> stations = stationsAlong(part_.tube);
        // A start nearly along the curve would leave almost nothing once the part along the way is
        // taken off, so a tube that sets out along x starts from up.
        Vec3 across = std::abs(stations.front().way.x) < 0.9f ? axis::right : axis::up;
        std::vector<Ring> rings;
        for (const auto& [center, way, radius] : stations) {
            // Carried over from the ring before, so the tube never twists.
            across = glm::normalize(across - way * glm::dot(across, way));
            Ring& ring = rings.emplace_back();
            for (int i = 0; i < count; ++i) {
                const Vec2 around = onCircle(float(i) / float(count)) * radius;
                ring.push_back(center + across * around.x + glm::cross(way, across) * around.y);
            }
        }
        return outward(loft(rings));
    }

    static Triangles face(const std::vector<Vec2>& outline, float z) {
        Triangles triangles;
        for (const auto& [a, b, c] : triangulate(outline)) triangles.push_back({Vec3(a, z), Vec3(b, z), Vec3(c, z)});
        return triangles;
    }

    Triangles slab(const std::vector<Vec2>& outline) const {
        const float half = part_.depth / 2, round = std::min(part_.round, half);
        if (half <= 0) fail("a slab needs a depth");
        const std::size_t count = outline.size();
        std::vector<Ring> rings;
        for (const Vec2& level : roundedSide(half, round)) {
            Ring& ring = rings.emplace_back();
            for (std::size_t i = 0; i < count; ++i) {
                // way halves the turn between the two edges, and its right-hand side points
                // outward for a counterclockwise outline. The front and back keep the outline
                // itself while the side swells beyond it: depth 1 and round 0.2 put the wall 0.2
                // outside between z -0.3 and 0.3.
                const Vec2 way = glm::normalize(glm::normalize(outline[(i + 1) % count] - outline[i]) +
                                                glm::normalize(outline[i] - outline[(i + count - 1) % count]));
                ring.emplace_back(outline[i] + Vec2(way.y, -way.x) * (round + level.x), level.y);
            }
        }
        Triangles triangles = loft(rings);
        for (const auto& [a, b, c] : face(outline, half)) {
            const Vec3 through(0, 0, part_.depth);
            triangles.push_back({a, b, c});
            triangles.push_back({c - through, b - through, a - through});
        }
        return triangles;
    }

    Triangles disc(Vec2 radii) const {
        // An eye's edge has no outline to hide its corners.
        const std::vector<Vec2> rim = arc(0, 1, sides(4 * std::max(radii.x, radii.y)));
        Triangles triangles;
        for (std::size_t i = 1; i < rim.size(); ++i)
            triangles.push_back({Vec3(), Vec3(rim[i - 1] * radii, 0), Vec3(rim[i] * radii, 0)});
        return triangles;
    }

    Triangles stroke() const {
        std::vector<Vec4> points;
        // The third number of a stroke's point is half its width there, not a z.
        for (const Vec3& point : part_.stroke) points.emplace_back(point.x, point.y, 0, point.z);
        Triangles triangles;
        std::optional<std::pair<Vec3, Vec3>> before;
        for (const auto& [center, way, radius] : Shaper(part_, tolerance_ / 4).stationsAlong(points)) {
            const Vec3 across = Vec3(-way.y, way.x, 0) * radius, left = center + across, right = center - across;
            if (before) {
                triangles.push_back({before->second, right, left});
                triangles.push_back({before->second, left, before->first});
            }
            before = {left, right};
        }
        return triangles;
    }

    const Part& part_;
    float tolerance_;
};

// top.x scales x and top.y scales z at the highest point, fading to no change at the lowest: with
// top (0.5, 0.5) the middle is scaled by 0.75.
void taper(Triangles& triangles, Vec2 top) {
    float low = INFINITY, high = -INFINITY;
    for (const Triangle& triangle : triangles)
        for (const Vec3& point : triangle) low = std::min(low, point.y), high = std::max(high, point.y);
    for (Triangle& triangle : triangles)
        for (Vec3& point : triangle) point *= glm::mix(Vec3(1), Vec3(top.x, 1, top.y), (point.y - low) / (high - low));
}

}  // namespace

std::vector<Triangle> shapeOf(const Part& part, float tolerance) {
    Triangles triangles = Shaper(part, tolerance).shape();
    if (part.taper != Vec2(1)) taper(triangles, part.taper);
    return triangles;
}

// An edge is cut just when it is longer than longestEdge, and at its midpoint, so two triangles
// that share an edge cut it alike and no gap opens. With a limit of 0.3, an edge of 1 ends as four
// of 0.25.
std::vector<Triangle> refined(std::vector<Triangle> triangles, float longestEdge) {
    Triangles done;
    while (!triangles.empty()) {
        Triangle triangle = triangles.back();
        triangles.pop_back();
        auto& [a, b, c] = triangle;
        // Rotating brings the longest edge to a and b without changing the winding.
        while (glm::distance(a, b) < std::max(glm::distance(b, c), glm::distance(c, a)))
            std::ranges::rotate(triangle, triangle.begin() + 1);
        if (glm::distance(a, b) <= longestEdge) {
            done.push_back(triangle);
        } else {
            triangles.push_back({a, (a + b) / 2.f, c});
            triangles.push_back({(a + b) / 2.f, b, c});
        }
    }
    return done;
}

}  // namespace rz::bake
