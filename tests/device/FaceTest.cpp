/*
 * Checks the face finder on a real photograph and the tracker that follows a face from frame to
 * frame. Hold films the photograph as if it were moved, scaled and turned before the camera, and
 * the same geometry tells where each point of the face must then appear. The points found in the
 * still photograph serve as the reference, so the finder is measured against itself, apart from
 * two points that were read off by eye.
 */
#include "device/face/FaceFinder.h"
#include "device/face/FaceTracker.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"
#include "support/Portrait.h"

namespace rz {
namespace {

// Read off the photograph by eye.
constexpr Vec2 noseInPortrait{264, 230}, lipsInPortrait{264, 272};

/// Where the photograph is held before a 640 x 480 camera.
struct Hold {
    Vec2 nose;
    float scale, roll;

    // Read from right to left: the portrait's nose goes to the origin, the picture is scaled and
    // turned there, and the nose is moved to its place in the frame. Held at 170, 200 with scale 1
    // and no roll, the lips at 264, 272 appear at 170, 242.
    Mat4 matrix() const {
        return compose({nose, 0}, turnAbout(axis::forward, roll), Vec3(scale)) *
               compose({-noseInPortrait, 0}, Quat(1, 0, 0, 0), Vec3(1));
    }
    Vec2 seen(Vec2 inPortrait) const { return Vec2(transformPoint(matrix(), {inPortrait, 0})); }

    SharedFrame film(const Image& photo) const {
        // Goes from each camera pixel back to the photograph, so an enlarged picture has no holes.
        const Mat4 toPhoto = glm::inverse(matrix());
        Image image({640, 480});
        for (int y = 0; y < image.size.y; ++y)
            for (int x = 0; x < image.size.x; ++x) {
                // Places outside the photograph repeat its nearest border pixel, which also keeps
                // the read within the image.
                const IVec2 from = glm::clamp(IVec2(transformPoint(toPhoto, {x, y, 0})), IVec2(0), photo.size - 1);
                image.at(x, y) = photo.at(from.x, from.y);
            }
        return std::make_shared<CameraFrame>(CameraFrame::of(std::move(image), true));
    }
};

class FaceTest : public EngineTest {
protected:
    void watch(const SharedFrame& frame, int count) {
        for (int i = 0; i < count; ++i) {
            // Tells the tracker that one frame's time has passed, which its gliding and its
            // letting go may depend on, and then moves the engine on by a frame.
            tracker.follow(frame, 1.f / framesPerSecond);
            frames(1);
        }
    }

    const Image photo = portrait();
    FaceTracker tracker;
};

TEST_F(FaceTest, ThePointsFollowAPhotographThatIsMovedScaledAndTurned) {
    const auto finder = FaceFinder::load(settings().text("camera.face_model"));
    ASSERT_TRUE(finder);
    const Face still = finder->find(photo).value();
    EXPECT_LT(glm::distance(still.points[Face::noseTip], noseInPortrait), 10);
    EXPECT_LT(glm::distance(still.points[Face::upperLip], lipsInPortrait), 10);

    for (const Hold& hold : {Hold{{170, 200}, 1, 0}, Hold{{470, 300}, 1, 0}, Hold{{320, 240}, 0.75f, 0},
                             Hold{{320, 250}, 1.7f, 0}, Hold{{300, 240}, 1.1f, 20}, Hold{{360, 240}, 1.1f, -45}}) {
        SCOPED_TRACE(fmt::format("at {}, scale {}, roll {}", hold.nose.x, hold.scale, hold.roll));
        const auto face = finder->find(hold.film(photo)->image);
        ASSERT_TRUE(face);
        float error = 0;
        for (int k = 0; k < Face::pointCount; ++k) error += glm::distance(face->points[k], hold.seen(still.points[k]));
        // The mean error is divided by the size of the face, so one limit serves both the small
        // picture at 0.75 and the large one at 1.7.
        EXPECT_LT(error / Face::pointCount / face->pixelsPerHeadUnit(), 9);
        // The face in the photograph may lean a little by itself, so only the difference has to
        // match the hold.
        EXPECT_NEAR(face->roll() - still.roll(), hold.roll, 3);
        EXPECT_FALSE(face->mouthOpen());
        // Carries the chin of the resting face through the found pose; it has to land near the
        // chin that was found, which ties the pose to the points.
        const Vec2 chin(transformPoint(face->pose(), {Face::restPoints[Face::chin], 0}));
        EXPECT_LT(glm::distance(chin, face->points[Face::chin]) / face->pixelsPerHeadUnit(), 60);
    }
}

TEST_F(FaceTest, TheTrackerGlidesAfterAFaceAndLetsGoOfALostOne) {
    const Hold left{{220, 240}, 1, 0}, right{{420, 240}, 1, 0};
    watch(left.film(photo), 4);
    ASSERT_TRUE(tracker.face());

    const SharedFrame moved = right.film(photo);
    // The face jumps 200 pixels to the right, and twenty frames must bring the gliding points
    // within 12 pixels of it.
    watch(moved, 20);
    EXPECT_LT(glm::distance(tracker.face()->points[Face::noseTip], right.nose), 12);

    const auto wall = std::make_shared<CameraFrame>(CameraFrame::of(Image({640, 480}), true));
    watch(wall, 5);
    EXPECT_TRUE(tracker.face()) << "one miss must not make a helmet flicker";
    // With the five before, 25 empty frames have passed, and now the face has to be gone.
    watch(wall, 20);
    EXPECT_FALSE(tracker.face());
}

TEST_F(FaceTest, AMissingOrBrokenModelOnlyMeansNoFace) {
    // The photograph itself is passed as a model: a file that exists but holds none.
    EXPECT_FALSE(FaceFinder::load(portraitFile));
    settings().set("camera.face_model", "/no/such/model.dat");
    watch(Hold{{320, 240}, 1, 0}.film(photo), 4);
    EXPECT_FALSE(tracker.face());
}

TEST(FaceShapeTest, TheMouthOpensBeyondSeventeenHeadUnitsNearAndFar) {
    for (const float scale : {0.25f, 1.f, 2.f})
        for (const float gap : {2.f, 17.f, 18.f}) {
            Face face{Face::restPoints};
            face.points[Face::lowerLip].y = face.points[Face::upperLip].y + gap;
            // Scaled after the gap is set, so the gap keeps its size in head units: 18 at scale
            // 0.25 is just 4.5 pixels and still counts as open, while 17 at scale 2 is 34 pixels
            // and does not.
            for (Vec2& point : face.points) point *= scale;
            EXPECT_EQ(face.mouthOpen(), gap > 17) << scale << " " << gap;
        }
}

}  // namespace
}  // namespace rz
