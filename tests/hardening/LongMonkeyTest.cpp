#include "engine/scene/Scenes.h"
#include "support/PlayTest.h"

namespace rz {
namespace {

/// The scenes are dealt out to this many tests, so that they run side by side.
constexpr int hands = 8;

double monkeySeconds() {
    const char* chosen = std::getenv("RADEZIR_MONKEY_SECONDS");
    return chosen ? std::stod(chosen) : 20;
}

/// Every scene of the game, the workshop's too, is opened and played at random: for twenty game seconds each, or as
/// long as RADEZIR_MONKEY_SECONDS says. Wherever the monkey leaves the game, a child must still have something to tap.
class LongMonkey : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(LongMonkey, LeavesNoSceneBrokenOrStuck) {
    play("include enter_hall.play");
    std::vector<std::string> names;
    for (const SceneEntry& entry : scenes().all()) names.push_back(entry.name);
    for (std::size_t each = GetParam(); each < names.size(); each += hands) {
        SCOPED_TRACE(names[each]);
        play(fmt::format("scene '{}'\nmonkey {}", names[each], monkeySeconds()));
        // Some scenes show a long animation first.
        const bool canGoOn = player().waitUntil([] { return !playtest::tappables().empty(); }, 60);
        ASSERT_TRUE(canGoOn) << playtest::describeScreen();
        ASSERT_EQ(log::escapedCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, LongMonkey, testing::Range(0, hands));

}  // namespace
}  // namespace rz
