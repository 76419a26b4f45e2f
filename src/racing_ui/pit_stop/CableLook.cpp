/*
 * Builds one cable cell from layered pictures and switches it between its own colour and the live
 * one. A single helper picks and turns the shape for both the solid cable and the dotted trace, so
 * the two match for the same ScriptCable. The constructor finishes by setting the state, which
 * needs the pictures in place.
 */
#include "racing_ui/pit_stop/CableLook.h"

#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr Color liveCable = rgb(0xfff25a);

/// Every shape is drawn with an opening to the right; a bend has its other one at the top.
PictureBox& addShape(Widget& parent, Layout place, const ScriptCable& cable, std::string_view family, Color tint) {
    const int turn = cable.from.x * cable.to.y - cable.from.y * cable.to.x;
    const bool isTerminal = cable.from == IVec2{} || cable.to == IVec2{};
    const char* shape = isTerminal ? "plug" : turn == 0 ? "straight" : "bend";
    // The opening that the drawn right one is turned onto. The zero side of a terminal drops out
    // of the sum. For a bend it is the one whose partner lies a quarter turn counterclockwise:
    // from (-1,0) to (0,-1) gives turn 1, so from leads and the picture turns by 180 degrees.
    const Vec2 first = isTerminal ? cable.from + cable.to : turn > 0 ? cable.from : cable.to;

    PictureBox& picture = addPicture(parent, place, fmt::format("racing/pit/{}-{}", family, shape), tint);
    picture.node().localRotation = turnAbout(axis::forward, glm::degrees(std::atan2(first.y, first.x)));
    return picture;
}

}  // namespace

CableLook::CableLook(const ScriptCable& cable, Color color) : color_(color) {
    const bool isStart = cable.from == IVec2{}, isEnd = cable.to == IVec2{};
    if (!isStart && !isEnd) addPicture(*this, fill(), "racing/pit/tile");
    glow_ = sway(addPicture(*this, {.stretch = Vec2(1.5f)}, "fx/glow", liveCable), {.pulse = 0.08f, .period = 0.6f});
    cable_ = addShape(*this, fill(), cable, "cable", color);
    if (isStart || isEnd)
        terminal_ = addPicture(*this, {.offset = {isStart ? -10 : 10, 0}, .stretch = Vec2(0.92f)},
                               isStart ? "racing/pit/battery" : "prop/light-bulb");
    SetCableIsActive(isStart);
}

void CableLook::SetCableIsActive(bool active) {
    glow_->show(active);
    cable_->tint = active ? liveCable : color_;
    // Empty on a middle piece, which has neither battery nor lamp.
    if (terminal_) terminal_->grey = !active;
    if (active) popIn(*glow_);
}

PictureBox& addCableTrace(Widget& parent, Layout place, const ScriptCable& cable) {
    return addShape(parent, place, cable, "trace", white);
}

}  // namespace rz::racing
