#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// What a player would see on the screen. Points are window pixels from the bottom left, as input events carry them.
namespace rz::playtest {

std::vector<std::string> visibleTexts();
bool showsText(std::string_view part);

struct Tappable {
    std::string name;
    Rect area;
};
/// The widgets, and the things in the world behind them, that a press would reach now.
std::vector<Tappable> tappables();

struct Located {
    std::optional<Vec2> point;
    std::string whyNot;
};
/// A target is a visible text, an object's name, or "X,Y" from the top left. Unless `mayBeCovered`, a press there
/// has to reach it.
Located locate(const std::string& target, bool mayBeCovered = false);
/// The text on the object of that name, or the first one inside it.
std::optional<std::string> textOf(const std::string& name);

/// The scene's name, each visible text and each tappable thing, a line each.
std::string describeScreen();

}  // namespace rz::playtest
