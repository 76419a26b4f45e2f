/*
 * Plays an honest session, keeps copies of both saves in memory, then has file faults injected
 * while a monkey plays each live scene. Once the faults stop, the saves on disk must read back the
 * same as the copies.
 */
#include "engine/storage/Files.h"
#include "hardening/LiveScenes.h"
#include "records/SaveFiles.h"
#include "support/PlayTest.h"

namespace rz {
namespace {

/// Every write fails, as on a phone whose storage is full.
class FullDisk : public PlayTest {
protected:
    // The hook outlives the test, so it is cleared here too, for when an ASSERT leaves the body
    // early.
    ~FullDisk() override { injectFileFault = nullptr; }
};

TEST_F(FullDisk, LeavesEveryLiveScenePlayableAndTheLastSavesWhole) {
    play("include enter_hall.play\nscene MainMenu\ninclude steps/claim_reward.play\nscene Register\nwait 1");
    const LumoraCastlePlayerData castle = loadCastleFile().value();
    const VrumboPlayerData racing = loadRacingFile().value();

    injectFileFault = [] { return true; };
    for (const char* scene : liveScenes) {
        SCOPED_TRACE(scene);
        // The monkey's time comes from the environment, or is 5 where that is unset.
        play(fmt::format("scene '{}'\nwait 1\nmonkey {}", scene, std::getenv("RADEZIR_MONKEY_SECONDS") ?: "5"));
        EXPECT_TRUE(player().waitUntil([] { return !playtest::tappables().empty(); }, 60))
            << playtest::describeScreen();
        ASSERT_EQ(log::escapedCount(), 0);
    }
    injectFileFault = nullptr;

    EXPECT_EQ(toJson(loadCastleFile().value()).dump(), toJson(castle).dump());
    EXPECT_EQ(toJson(loadRacingFile().value()).dump(), toJson(racing).dump());
}

}  // namespace
}  // namespace rz
