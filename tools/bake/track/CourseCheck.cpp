/*
 * Checks a finished course against the limits for width, lap length and required features, then
 * for steepness and for stretches that meet. The cheap whole-course checks come first and the
 * comparison of station pairs last. A broken rule goes to `fail`, with the place where that helps.
 */
#include "bake/track/Course.h"

namespace rz::bake {
namespace {

/// 25 to 50 seconds at a car's usual speed.
constexpr float shortestLap = 75, longestLap = 150;
constexpr float narrowestRoad = 2;
constexpr float steepestDegrees = 16;
constexpr float headroom = 1.8f, sideRoom = 0.5f;
/// Stations nearer than this along the road are neighbours, and no crossing.
constexpr float neighbourhood = 6;

std::string placeOf(const Station& station) {
    return fmt::format("({:.0f}, {:.0f})", station.pose.position.x, station.pose.position.z);
}

void checkSlopes(const Course& course) {
    // The angle lies between the road's own up and the world's, so sideways banking uses up the
    // limit as a climb does.
    for (const Station& station : course.stations)
        if (!station.inLoop && angleBetween(station.pose.up(), axis::up) > steepestDegrees)
            fail("the road is too steep at {}", placeOf(station));
}

void checkCrossings(const Course& course) {
    const std::vector<Feature> loops = course.all(FeatureKind::Loop);
    const int count = int(course.stations.size()), skipped = course.indexAt(neighbourhood);
    for (int i = 0; i < count; ++i) {
        // The upper bound leaves out neighbours across the lap's seam. With 400 stations and 24
        // skipped, station 0 is compared with 24 to 375, since 376 onwards lie just behind it.
        for (int k = i + skipped; k < std::min(count, i + count - skipped); ++k) {
            const Station &a = course.stations[i], &b = course.stations[k];
            const Vec3 apart = a.middle() - b.middle();
            if (glm::length(onGround(apart)) > a.halfWidth() + b.halfWidth() + sideRoom) continue;
            const bool sameLoop = std::ranges::any_of(loops, [&](const Feature& loop) {
                return course.covers(loop, float(i) * course.spacing()) &&
                       course.covers(loop, float(k) * course.spacing());
            });
            // The gap must be high enough and the upper of the two stations must be a bridge, as a
            // bank of earth would block the road below.
            const bool bridged = std::abs(apart.y) >= headroom && (apart.y > 0 ? a : b).bridge;
            if (!sameLoop && !bridged) fail("the road runs into itself at {}", placeOf(a));
        }
    }
}

}  // namespace

void checkCourse(const Course& course) {
    if (course.width < narrowestRoad) fail("the road must be at least {} wide", narrowestRoad);
    if (course.length < shortestLap || course.length > longestLap)
        fail("a lap is {:.0f} long, and must be {} to {}", course.length, shortestLap, longestLap);
    if (course.all(FeatureKind::Pit).size() != 1) fail("a track needs exactly one \"pit\"");
    if (course.all(FeatureKind::Booster).empty() || course.all(FeatureKind::Slow).empty())
        fail("a track needs a \"booster\" and a \"slow\"");
    checkSlopes(course);
    checkCrossings(course);
}

}  // namespace rz::bake
