#include "castle/store/PrincessSaveManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "support/PlayTest.h"

namespace rz::castle {
namespace {

/// Where a pet stands across the screen, from 0 at its left edge to 1 at its right.
float across(int petID) {
    const Node& pet = *world().scene().find(fmt::format("Pet {}", petID));
    return Camera::main()->toScreen(pet.position()).x / screen().size().x;
}

/// Well inside the view, a few seconds' walk from either edge.
void expectInTheMiddle(int petID) {
    const float x = across(petID);
    EXPECT_TRUE(x > 0.2f && x < 0.8f) << "pet " << petID << " at " << x;
}

// Whatever the draws, a new family meets its pet in the room that opens, on the narrowest view and on the widest.
TEST(NewPet, StandsInTheMiddleOfTheRoomInViewWhenTheHallOpens) {
    for (const IVec2& size : {IVec2{1024, 768}, IVec2{1600, 720}})
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(fmt::format("{}x{}, seed {}", size.x, size.y, seed));
            playtest::Journey journey({.seed = seed, .screenSize = size});
            journey.play(playtest::parseScript("include enter_hall.play", "test", JOURNEY_FOLDER));
            expectInTheMiddle(LumoraCastlePlayerData::giftPet);
        }
}

using NewPetJourney = PlayTest;

// A pet scanned while the child looks at another room comes home into that room.
TEST_F(NewPetJourney, AScannedPetArrivesInTheMiddleOfTheRoomInView) {
    play(R"(include enter_hall.play
            tap Kanan
            wait 1.2
            tap Scan
            until-scene PrincessScanMarker
            camera cards/castle/12-rimba.png
            until Rimba
            camera off
            tap Back
            until-scene PrincessMainHall
            include steps/close_hall_popups.play
            expect Dapur)");
    expectInTheMiddle(2);
}

}  // namespace
}  // namespace rz::castle
