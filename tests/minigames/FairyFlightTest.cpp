#include <set>

#include <fmt/ranges.h>

#include "engine/scene/World.h"
#include "support/Lines.h"
#include "support/PlayTest.h"

namespace rz::minigames {
namespace {

/// The texts on the screen that her figure covers now, whether it is drawn over them or behind them.
std::vector<std::string> textsUnder(const Widget& fairy) {
    std::vector<std::string> covered;
    for (Label* label : world().scene().findAllBelow<Label>())
        if (label->live() && !label->text().empty() && !linesOf(*label).intersection(fairy.screenRect()).empty())
            covered.push_back(label->text());
    return covered;
}

// The fairy's visit passes clear of every count and news of the game, on any screen: where a game leaves her no way
// across between them, she swoops in between them and out again.
TEST(FairyFlight, PassesClearOfEveryTextOnTheScreen) {
    const struct {
        const char* game;
        const char* untilSheComes;
    } games[]{
        {"bath",
         "scene PrincessMiniGameBathroom\ntap-when Lanjut\ntap Mulai\nuntil GO!\nuntil-no GO!\nwait 1\ntap "
         "FairyButton"},
        {"kitchen",
         "scene PrincessMiniGameKitchen\ntap-when Bubur\ntap-when Masak\ntap-when Mulai\nuntil-reachable Item1\n"
         "drag Item1 640,430\nwait 0.4\ntap-when Mulai\nwait 0.8\ntap FairyButton"},
        {"study",
         "scene PrincessMiniGameStudy\ntap-when Lanjut\ntap Mulai\nuntil GO!\nuntil-no GO!\nwait 1\ntap FairyButton"},
        {"farm",
         "scene PrincessMiniGameFarming\ntap-when Lanjut\ntap Mulai\nuntil-reachable Jeruk\ndrag Jeruk Soil9\n"
         "wait 1\ntap FairyButton"},
    };
    for (const IVec2& size : {IVec2{1280, 720}, IVec2{1600, 720}, IVec2{1024, 768}})
        for (const auto& [game, untilSheComes] : games) {
            SCOPED_TRACE(fmt::format("the {} at {}x{}", game, size.x, size.y));
            playtest::Journey journey({.screenSize = size});
            journey.play(playtest::parseScript(untilSheComes, "test", JOURNEY_FOLDER));
            const Widget& fairy = world().scene().find("FairyVisit")->find("Fairy")->get<Widget>();
            std::set<std::string> covered;
            bool came = false;
            for (int frame = 0; frame < 4 * framesPerSecond; ++frame) {
                journey.player().frame();
                if (!fairy.live()) continue;
                came = true;
                for (std::string& text : textsUnder(fairy)) covered.insert(std::move(text));
            }
            EXPECT_TRUE(came);
            EXPECT_TRUE(covered.empty()) << fmt::format("she passes over \"{}\"", fmt::join(covered, "\", \""));
        }
}

}  // namespace
}  // namespace rz::minigames
