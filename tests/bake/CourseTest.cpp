/*
 * Builds a small closed course from text and checks its geometry and its refusals. square makes
 * the layout, runs checkCourse over it and hands back the course. Two tests walk along its
 * stations, and the last swaps one piece of the text to provoke a chosen error.
 */
#include <gmock/gmock.h>

#include "bake/model/Description.h"
#include "bake/track/Course.h"

namespace rz::bake {
namespace {

/// A square with a hill, a loop and a pit lane, with one piece of its text changed.
Course square(const std::string& from = "", const std::string& to = "") {
    std::string text = R"({"width": 2.4, "corners": [
        {"at": [0, 0], "then": ["start", "booster"]}, {"at": [0, 24], "height": 1, "then": ["slow"]},
        {"at": [26, 24], "radius": 4, "then": ["loop"]}, {"at": [26, 0], "then": ["pit"]}]})";
    // With the defaults, the empty text is found at 0 and nothing changes. A piece that does not
    // occur makes replace throw std::out_of_range, which is no runtime_error, so a stale case in
    // the table below fails.
    text.replace(text.find(from), from.size(), to);
    const Course course(strictly<Layout>(Json::parse(text)));
    checkCourse(course);
    return course;
}

TEST(Course, TheRoadClosesWithoutAGapOrAKinkAlsoThroughALoop) {
    const Course course = square();
    for (int i = 0; i < std::ssize(course.stations); ++i) {
        // At the last station i + 1 equals the size, so station has to lead round to the first
        // one; that step tests the closing of the road.
        const TrackPose &here = course.station(i).pose, &next = course.station(i + 1).pose;
        ASSERT_NEAR(glm::distance(here.position, next.position), course.spacing(), 0.01f) << i;
        ASSERT_LT(angleBetween(here.forward(), next.position - here.position), 5) << i;
        ASSERT_LT(angleBetween(here.up(), next.up()), 8) << i;
    }
}

TEST(Course, ACarThatDoesNotSteerFollowsALoop) {
    const Course course = square();
    bool upsideDown = false;
    for (int i = 0; i < std::ssize(course.stations); ++i) {
        if (!course.station(i).inLoop) continue;
        const TrackPose &before = course.station(i - 1).pose, &here = course.station(i).pose;
        // The change of direction, measured sideways: near 0 means that the road bends only up or
        // down as seen from the car.
        EXPECT_NEAR(glm::dot(course.station(i + 1).pose.forward() - before.forward(), here.right()), 0, 0.005f);
        upsideDown |= here.up().y < -0.99f;
    }
    // Without this the test would also pass on a course with no loop.
    EXPECT_TRUE(upsideDown);
}

TEST(Course, RefusesALayoutThatCannotBeRaced) {
    // Text to replace, replacement, and part of the expected message. The long replacement leaves
    // its last corner open, so that the old corner's radius and "loop" attach to [26, 20].
    const std::array<const char*, 3> cases[] = {
        {"2.4", "1.9", "at least 2 wide"},
        {R"("radius": 4)", R"("radius": 1.5)", "too tight"},
        {R"("height": 1)", R"("height": 9)", "too steep"},
        {R"("slow")", R"("slow", "jump", "jump", "jump")", "too short"},
        {"[26, 0]", "[70, 0]", "a lap is"},
        {R"({"at": [26, 24])",
         R"({"at": [20, 24], "radius": 2}, {"at": [20, 30], "radius": 2}, {"at": [14, 30], "radius": 2}, {"at": [14, 20], "radius": 2}, {"at": [26, 20])",
         "runs into itself"},
        {R"("pit")", R"("hump")", "one \"pit\""},
        {R"("start", )", "", "one \"start\""},
        {R"("loop")", R"("lop")", "lop"},
    };
    for (const auto& [from, to, reason] : cases) {
        const auto bake = [&] { square(from, to); };
        EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason))) << to;
    }
}

}  // namespace
}  // namespace rz::bake
