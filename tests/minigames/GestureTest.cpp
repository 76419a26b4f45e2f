/*
 * Measures how the recogniser judges shaky drawings: the right shape must mostly pass, while
 * another shape, a scribble or a dot must not. It also checks which gesture files of the profile
 * join the training set. The drawings come from one generator with a fixed seed, so one more draw
 * shifts all that follow it in the same test.
 */
#include "minigames/Drawings.h"
#include "minigames/runner/PrincessDemo.h"
#include "support/EngineTest.h"

namespace rz::runner {
namespace {

class GestureTest : public EngineTest {
protected:
    /// Of a hundred drawings, how many would earn the skill when `expected` is asked for.
    int percentAccepted(const std::function<Shape()>& nextShape, const std::string& expected) {
        int accepted = 0;
        for (int i = 0; i < 300; ++i) {
            const GestureMatch match = classify(Gesture(shakily(nextShape(), random)), templates);
            // The right name is not enough: the score must also lie above the passing score, not
            // on it.
            accepted += match.name == expected && match.score > PrincessDemo::passingScore;
        }
        log::info("{} of 300 accepted as {}", accepted, expected);
        // Whole division drops the rest: 2 accepted of 300 count as 0, and 5 count as 1.
        return accepted / 3;
    }

    Shape scribble() {
        std::vector<Vec2> corners(random.between(6, 16));
        for (Vec2& corner : corners) corner = {random.uniform(-0.5f, 0.5f), random.uniform(-0.5f, 0.5f)};
        return through(corners);
    }

    Random random{7};
    std::vector<Gesture> templates = loadTrainingSet();
};

TEST_F(GestureTest, AcceptsAChildsDrawingOfTheRightShapeOnly) {
    EXPECT_GE(percentAccepted([] { return heart; }, "patter1"), 90);
    EXPECT_GE(percentAccepted([] { return zigzag; }, "patter3"), 90);
    EXPECT_EQ(percentAccepted([] { return heart; }, "patter3"), 0);
    EXPECT_EQ(percentAccepted([] { return zigzag; }, "patter1"), 0);
    for (const char* expected : {"patter1", "patter3"}) {
        EXPECT_LE(percentAccepted([&] { return scribble(); }, expected), 1);
        // A single point has no length and no direction, yet must still be classified without
        // passing.
        const GesturePoint dot[]{{{700, -300}}};
        EXPECT_LE(classify(Gesture(dot), templates).score, PrincessDemo::passingScore);
    }
}

TEST_F(GestureTest, ReadsGestureFilesOfTheProfileAndSkipsBrokenOnes) {
    // The name ends at the tilde, so this one is read as "line".
    replaceFile(folders().data / "line.xml",
                R"(<Gesture Name="line~01"><Stroke><Point X="0" Y="0"/><Point X="9" Y="0"/></Stroke></Gesture>)");
    replaceFile(folders().data / "cut.xml", R"(<Gesture Name="cut"><Stroke><Point X="0")");
    replaceFile(folders().data / "empty.xml", R"(<Gesture Name="empty"/>)");
    replaceFile(folders().data / "words.xml",
                R"(<Gesture Name="words"><Stroke><Point X="a" Y="b"/></Stroke></Gesture>)");

    const std::vector<Gesture> withProfile = loadTrainingSet();
    // The fixture loaded its templates before these files were written. One more means that the
    // three broken files were skipped without stopping the load.
    ASSERT_EQ(withProfile.size(), templates.size() + 1);
    EXPECT_EQ(withProfile.back().name, "line");
}

}  // namespace
}  // namespace rz::runner
