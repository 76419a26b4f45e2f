/*
 * Checks the game's cars and tracks against what a race needs from them. Two tests go through all
 * cars and all tracks, build their figures in the scene and look at joints, pictures, loops and
 * jumps. The third reads each track's baked scenery and searches its triangles for anything inside
 * a box of space above the pit stop.
 */
#include "engine/content/Assets.h"
#include "racing/RaceTest.h"
#include "racing/garage/CarFigure.h"
#include "racing/track/TrackLook.h"
#include "records/racing/SceneryData.h"
#include "records/racing/TrackData.h"

namespace rz::racing {
namespace {

using GarageTest = RaceTest;

TEST_F(GarageTest, EveryCarHasAPortraitAndTheJointsThatARaceMoves) {
    ASSERT_EQ(allCars().size(), 30u);
    for (const CarInfo& car : allCars()) {
        EXPECT_TRUE(PictureRef(car.portrait()));
        CarFigure& figure = addCarFigure(scene(), car);
        figure.steer(20);
        figure.lean(2);
        figure.showShadow(false);
        // The forward axis of a wheel turned by 20 degrees has an x of sin 20°, about 0.34, so 0.3
        // shows that the front wheel followed. The rear wheel must not turn at all.
        EXPECT_GT(figure.renderer.joint("frontL").forward().x, 0.3f) << car.name;
        EXPECT_EQ(figure.renderer.joint("rearL").right(), axis::right) << car.name;
    }
}

TEST_F(GarageTest, EveryEraHasALoopAJumpAndAllItsFigures) {
    std::map<std::string, std::size_t> loops, jumps;
    for (const TrackInfo& track : allTracks()) {
        EXPECT_TRUE(PictureRef(track.picture()));
        const auto data = assets().get<TrackData>(track.asset());
        // Loops and jumps are summed by era, so a single track may lack them as long as another of
        // its era has some.
        loops[track.era] += data->loops.size();
        jumps[track.era] += data->jumps.size();
        for (int kind = 0; kind < obstacleKinds; ++kind)
            EXPECT_GE(addObstacleFigure(scene().addChild("Obstacle"), track, kind).size(), 2u);
        for (int kind = 0; kind < pickupKinds; ++kind) addPickupFigure(scene().addChild("Pickup"), track, kind);
    }
    for (const char* era : {"dino", "present", "future"}) EXPECT_TRUE(loops[era] > 0 && jumps[era] > 0) << era;
}

TEST_F(GarageTest, NothingHangsOverACarStoppedInThePitBoxOrOverItsCamera) {
    for (const TrackInfo& track : allTracks()) {
        const TrackBox& box = assets().get<TrackData>(track.asset())->pitStop;
        const auto scenery = fromBinary<SceneryData>(assets().read(track.asset().append(SceneryData::ending)));
        // Over the car and its chase camera: from the roof to above the camera, and from behind it to the car's nose.
        const Vec3 low{-0.4f, 0.7f, -2.5f}, high{0.4f, 2, 0.5f};
        const auto inBox = [&](Vec3 local) {
            return glm::all(glm::greaterThan(local, low) && glm::lessThan(local, high));
        };
        // A board or a beam has its corners outside, so the faces are searched and not only their corners.
        const auto hangsOver = [&](const Mesh& mesh, const Mat4& place) {
            // Takes a point from the mesh to the world and on into the pit box's own axes. The
            // scale is left at 1, so the limits above are in world units.
            const Mat4 toBox = glm::inverse(compose(box.pose.position, box.pose.rotation, Vec3(1))) * place;
            const auto& points = mesh.vertices;
            for (const Mesh::Section& section : mesh.sections)
                for (std::size_t i = 0; i + 2 < section.indices.size(); i += 3) {
                    std::array<Vec3, 3> corner;
                    for (int k = 0; k < 3; ++k)
                        corner[k] = Vec3(toBox * Vec4(points[section.indices[i + k]].position, 1));
                    const Vec3 least = glm::min(corner[0], glm::min(corner[1], corner[2]));
                    const Vec3 most = glm::max(corner[0], glm::max(corner[1], corner[2]));
                    // A triangle that lies wholly beyond one side cannot reach in: with its
                    // highest corner at 0.6 it stays under the lower limit of 0.7. This spares
                    // most of the sampling below.
                    if (glm::any(glm::lessThan(most, low) || glm::greaterThan(least, high))) continue;
                    // Walks a grid over the triangle, corners and edges included, which makes 17 *
                    // 18 / 2 = 153 points.
                    constexpr int steps = 16;
                    for (int u = 0; u <= steps; ++u)
                        for (int v = 0; u + v <= steps; ++v)
                            if (inBox(corner[0] + (corner[1] - corner[0]) * float(u) / float(steps) +
                                      (corner[2] - corner[0]) * float(v) / float(steps)))
                                return true;
                }
            return false;
        };
        bool found = false;
        for (const SceneryData::Chunk& chunk : scenery.chunks) {
            // The ground's vertices are used as world positions, hence the identity, while a
            // prop's mesh is shared by index and placed by its own matrix.
            found |= hangsOver(chunk.ground.near, Mat4(1));
            for (const auto& [prop, place] : chunk.props) found |= hangsOver(scenery.props.at(prop).near, place);
        }
        EXPECT_FALSE(found) << track.key;
    }
}

}  // namespace
}  // namespace rz::racing
