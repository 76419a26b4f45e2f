#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/TempFolder.h"
#include "playtest/Journey.h"
#include "playtest/Sight.h"

namespace rz {
namespace {

/// Plays the script in a process of its own, as the tool does, and leaves what `screen` prints in `note`. Two runs in
/// this process would share what the first left in statics, which could hide a difference or make one.
pid_t startPlaying(const std::string& script, const Path& note) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child != 0) return child;
    bool held = false;
    try {
        playtest::Journey journey({.screenSize = IVec2{1280, 720}});
        journey.play(playtest::parseScript(script, "test", JOURNEY_FOLDER));
        held = replaceFile(note, playtest::describeScreen());
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
    }
    std::fflush(nullptr);
    ::_exit(held ? 0 : 1);
}

/// Empty when the run failed.
std::string endOf(pid_t child, const Path& note) {
    int status = 1;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    return readFile(note).value_or("");
}

/// Each case runs twice at once, so that the two runs' threads, the backend's too, finish their work at different
/// moments; the game must still take their results on the same frames.
class OneSeed : public testing::TestWithParam<const char*> {};

TEST_P(OneSeed, EndsOnTheSameScreenInEveryRun) {
    const TempFolder notes;
    const pid_t first = startPlaying(GetParam(), notes / "first"), second = startPlaying(GetParam(), notes / "second");
    const std::string firstEnd = endOf(first, notes / "first"), secondEnd = endOf(second, notes / "second");
    ASSERT_FALSE(firstEnd.empty());
    EXPECT_EQ(firstEnd, secondEnd);
}

INSTANTIATE_TEST_SUITE_P(, OneSeed,
                         testing::Values(
                             // The backend makes the family's referral code, which the world choice shows.
                             "include register.play",
                             // The photo is packed on a background job and written by the file writer.
                             "include enter_hall.play\ntap PintuCermin\nuntil-scene PrincessChampionSelfie\nmonkey 20",
                             // The hub talks to the backend while the monkey plays.
                             "include enter_hub.play\nmonkey 20",
                             // The farm saves as it is played.
                             "include enter_hall.play\nscene PrincessMiniGameFarming\nmonkey 20"));

}  // namespace
}  // namespace rz
