#include "engine/content/Assets.h"
#include "racing/RaceTest.h"
#include "racing/garage/CarFigure.h"
#include "racing/track/TrackLook.h"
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
        EXPECT_GT(figure.renderer.joint("frontL").forward().x, 0.3f) << car.name;
        EXPECT_EQ(figure.renderer.joint("rearL").right(), axis::right) << car.name;
    }
}

TEST_F(GarageTest, EveryEraHasALoopAJumpAndAllItsFigures) {
    std::map<std::string, std::size_t> loops, jumps;
    for (const TrackInfo& track : allTracks()) {
        EXPECT_TRUE(PictureRef(track.picture()));
        const auto data = assets().get<TrackData>(track.asset());
        loops[track.era] += data->loops.size();
        jumps[track.era] += data->jumps.size();
        for (int kind = 0; kind < obstacleKinds; ++kind)
            EXPECT_GE(addObstacleFigure(scene().addChild("Obstacle"), track, kind).size(), 2u);
        for (int kind = 0; kind < pickupKinds; ++kind) addPickupFigure(scene().addChild("Pickup"), track, kind);
    }
    for (const char* era : {"dino", "present", "future"}) EXPECT_TRUE(loops[era] > 0 && jumps[era] > 0) << era;
}

}  // namespace
}  // namespace rz::racing
