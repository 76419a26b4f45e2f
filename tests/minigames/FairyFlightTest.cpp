#include <set>

#include <fmt/ranges.h>

#include "engine/scene/World.h"
#include "support/Lines.h"
#include "support/PlayTest.h"

namespace rz::minigames {
namespace {

/// Whether the interface draws `later` over `earlier`: a node after its parent, and after its elder siblings.
bool drawnOver(const Node& later, const Node& earlier) {
    const auto path = [](const Node& node) {
        std::vector<const Node*> nodes;
        for (const Node* above = &node; above; above = above->parent()) nodes.insert(nodes.begin(), above);
        return nodes;
    };
    const std::vector<const Node*> a = path(later), b = path(earlier);
    std::size_t depth = 0;
    while (depth < a.size() && depth < b.size() && a[depth] == b[depth]) ++depth;
    if (depth == a.size() || depth == b.size()) return a.size() > b.size();
    const std::vector<Node*> siblings = a[depth - 1]->children();
    return std::ranges::find(siblings, a[depth]) > std::ranges::find(siblings, b[depth]);
}

/// The texts on the screen that her figure hides now.
std::vector<std::string> textsUnder(const Widget& fairy) {
    std::vector<std::string> hidden;
    for (Label* label : world().scene().findAllBelow<Label>())
        if (label->live() && !label->text().empty() && !drawnOver(label->node(), fairy.node()) &&
            !linesOf(*label).intersection(fairy.screenRect()).empty())
            hidden.push_back(label->text());
    return hidden;
}

// The fairy's visit hides no count or news of the game, on any screen: she passes clear of them, or where a game
// leaves her no way round them, behind them.
TEST(FairyFlight, HidesNoTextOnTheScreen) {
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
            std::set<std::string> hidden;
            bool came = false;
            for (int frame = 0; frame < 4 * framesPerSecond; ++frame) {
                journey.player().frame();
                if (!fairy.live()) continue;
                came = true;
                for (std::string& text : textsUnder(fairy)) hidden.insert(std::move(text));
            }
            EXPECT_TRUE(came);
            EXPECT_TRUE(hidden.empty()) << fmt::format("she hides \"{}\"", fmt::join(hidden, "\", \""));
        }
}

}  // namespace
}  // namespace rz::minigames
