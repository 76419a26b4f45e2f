#pragma once

#include <gtest/gtest.h>

#include "playtest/Journey.h"
#include "playtest/Sight.h"

namespace rz {

/// The whole game, for a journey that has to look at the game's state to play it or to judge it:
///
///     play("include enter_hall.play");
///     play(fmt::format("tap {}", card.node().name));
class PlayTest : public testing::Test {
protected:
    /// Includes start at tests/play/. A line that does not hold ends the test.
    void play(std::string_view script) { journey.play(playtest::parseScript(script, "test", JOURNEY_FOLDER)); }
    playtest::Player& player() { return journey.player(); }

    playtest::Journey journey{{.screenSize = IVec2{1280, 720}}};
};

}  // namespace rz
