/*
 * Keeps one control selected and passes it steps and submits, while back presses go to the
 * reachable widgets. takeStep() has to run once a frame, because it compares the stick with its
 * state at the last call; its result goes to update() with the widgets in drawing order. update()
 * first drops a selection that can no longer be reached, then moves by Tab order, by a link or by
 * position on the screen.
 */
#include "engine/ui/Focus.h"

#include "engine/input/Input.h"

namespace rz {
namespace {

bool pressed(Key key, PadButton button) { return input().key(key).pressed || input().anyPadPressed(button); }
bool backPressed() { return pressed(Key::Escape, PadButton::B); }
bool submitPressed() { return pressed(Key::Return, PadButton::A) || input().key(Key::KeypadEnter).pressed; }
bool nextPressed() { return input().key(Key::Tab).pressed; }

}  // namespace

bool Focus::keyOrButtonPressed() { return backPressed() || submitPressed() || nextPressed(); }

// Null clears the selection. Otherwise the ancestors are told from the nearest outward.
void Focus::select(Widget* widget) {
    selected_ = widget;
    if (!widget) return;
    for (Widget* above = widget->parent(); above; above = above->parent()) above->reveal(*widget);
}

IVec2 Focus::takeStep() {
    constexpr float pushed = 0.6f;
    const Pad& pad = input().pad(0);
    // Conversion to integers cuts off the fraction: a push of 0.5 gives 0.83 and so 0, one of 0.7
    // gives 1.17 and so 1.
    const IVec2 stick = Vec2(pad[PadAxis::LeftX], -pad[PadAxis::LeftY]) / pushed;
    // A held stick steps once; both axes must return to 0 before the next.
    const IVec2 flick = std::exchange(stick_, stick) == IVec2{} ? stick : IVec2{};

    const int x = pressed(Key::RightArrow, PadButton::Right) - pressed(Key::LeftArrow, PadButton::Left) + flick.x;
    const int y = pressed(Key::UpArrow, PadButton::Up) - pressed(Key::DownArrow, PadButton::Down) + flick.y;
    // Horizontal wins, so a step has one axis. The clamp keeps an arrow and a flick together from
    // counting as 2.
    return glm::clamp(x != 0 ? IVec2{x, 0} : IVec2{0, y}, -1, 1);
}

void Focus::update(std::span<Widget* const> reachable, IVec2 step) {
    std::erase_if(links_, [](const Link& link) { return !link.from || !link.to; });
    if (!enabled) return;
    if (backPressed()) {
        // Frontmost first. The widget that uses the press ends the update.
        for (auto widget = reachable.rbegin(); widget != reachable.rend(); ++widget)
            if ((*widget)->onBack()) return;
    }

    std::vector<Widget*> controls;
    std::ranges::copy_if(reachable, std::back_inserter(controls), [](Widget* widget) { return widget->takesFocus(); });
    const auto current = std::ranges::find(controls, selected());
    const bool moves = step != IVec2{} || nextPressed();
    if (current == controls.end()) {
        selected_ = {};
        // Without a visible ring, a submit alone selects nothing.
        if (!controls.empty() && (moves || ringShown_)) select(controls.front());
    } else if (nextPressed()) {
        select(current + 1 == controls.end() ? controls.front() : current[1]);
    } else if (moves && !selected_->onStep(step)) {
        // The selected control has declined the step. With no neighbour the selection stays.
        if (Widget* next = neighbour(controls, step)) select(next);
    } else if (submitPressed()) {
        selected_->onSubmit();
    }
    ringShown_ |= moves;
}

Widget* Focus::neighbour(std::span<Widget* const> controls, IVec2 direction) const {
    // A link whose target is not among the controls is passed over, and the search below decides.
    for (const Link& link : links_)
        if (link.from == selected_ && link.direction == direction && std::ranges::count(controls, link.to.get()))
            return link.to.get();

    // A control straight ahead wins over a nearer one off to the side.
    constexpr float sidewaysPenalty = 2.5f;
    Widget* best = nullptr;
    float bestCost = INFINITY;
    for (Widget* control : controls) {
        const Vec2 gap = control->screenRect().center() - selected_->screenRect().center();
        const float ahead = glm::dot(gap, Vec2(direction));
        // 100 ahead and 60 aside costs 100 + 2.5 * 60 = 250, so a control 200 straight ahead wins.
        const float cost = ahead + sidewaysPenalty * glm::length(gap - Vec2(direction) * ahead);
        // The limit on `ahead` also rules out the selected control itself, whose gap is zero.
        if (ahead > 1 && cost < bestCost) std::tie(best, bestCost) = std::pair(control, cost);
    }
    return best;
}

}  // namespace rz
