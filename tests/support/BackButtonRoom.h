#pragma once

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Widget.h"
#include "playtest/Journey.h"

namespace rz {

/// The back button on show: a scene may keep others, hidden, for its pop-ups.
inline const Widget* shownBackButton(const Node& node) {
    if (node.name == "Back" && node.tryGet<Widget>()) return &node.get<Widget>();
    const Widget* found = nullptr;
    node.forEachActiveChild([&](const Node& child) {
        if (!found) found = shownBackButton(child);
    });
    return found;
}

/// Plays the script on a 16:9 screen, a wide one and a 4:3 one until the back button can be pressed, and checks that
/// a child's finger reaching for it lands on none of these widgets, nor the other way round.
inline void expectRoomAroundTheBackButton(std::string_view script, std::initializer_list<const char*> widgets) {
    constexpr float fingertip = 16;
    for (const IVec2& size : {IVec2{1280, 720}, IVec2{1600, 720}, IVec2{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        playtest::Journey journey({.screenSize = size});
        journey.play(playtest::parseScript(fmt::format("{}\nuntil-reachable Back", script), "test", JOURNEY_FOLDER));
        const Widget* back = shownBackButton(world().scene());
        ASSERT_TRUE(back);
        const Rect reach{back->screenRect().min - fingertip, back->screenRect().max + fingertip};
        for (const char* name : widgets)
            EXPECT_TRUE(reach.intersection(world().scene().find(name)->get<Widget>().screenRect()).empty()) << name;
    }
}

}  // namespace rz
