/*
 * Works out what can be seen and pressed right now from the live widgets, colliders and cameras,
 * and keeps no state of its own. Widgets and cameras are measured in screen points, which start at
 * the corner of the screen area; results are shifted into window pixels just before they are
 * handed out. Visibility and cover are separate tests: visiblePart clips a widget by its
 * ancestors, while coverOf asks the interface which widget would be hit. Finding a target and
 * listing the tappable things both build on these two.
 */
#include "playtest/Sight.h"

#include "engine/core/Text.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace rz::playtest {
namespace {

Rect wholeScreen() { return {{}, screen().size()}; }
// With the screen area starting at (0, 60) in the window, screen point (10, 10) becomes (10, 70).
// Input events need the shifted form, the tests in here the unshifted one.
Vec2 inWindow(Vec2 screenPoint) { return screenPoint + screen().area().min; }

/// The part of a widget that is on the screen; empty when it is faded out, clipped away or outside.
Rect visiblePart(const Widget& widget) {
    Rect part = widget.screenRect().intersection(wholeScreen());
    // Starts at the widget itself and goes up to the root, since a faded or clipping ancestor
    // affects everything below it.
    for (const Widget* at = &widget; at; at = at->parent()) {
        if (at->opacity <= 0) return {};
        if (at->clips) part = part.intersection(at->screenRect());
    }
    return part;
}

/// What lies over the target at that point and would take the press.
const Widget* coverOf(const Node& target, Vec2 point) {
    const Widget* hit = ui().widgetAt(point);
    // A hit on a child or an ancestor of the target does not count as cover, so a label inside a
    // button can be pressed through the button.
    if (!hit || hit->node().isWithin(target) || target.isWithin(hit->node())) return nullptr;
    const auto order = ui().shownWidgets();
    const auto own = std::ranges::find(order, target.tryGet<Widget>());
    // The order runs from back to front, so only a hit that comes later than the target covers it.
    // An object in the world has no widget in that list, and any unrelated widget that is hit
    // covers it.
    return own == order.end() || std::ranges::find(order, hit) > own ? hit : nullptr;
}

std::optional<Vec2> screenPointOf(const Node& node) {
    if (const Widget* widget = node.tryGet<Widget>()) {
        const Rect part = visiblePart(*widget);
        const Vec2 middle = widget->screenRect().center();
        // A widget with an empty rectangle has no visible part to aim at, so its centre is used as
        // long as that is on the screen.
        if (widget->rect().empty() && wholeScreen().contains(middle)) return middle;
        // Prefers the true middle, and falls back to the middle of what is left: a widget from x 0
        // to 200, clipped to 150 to 200, is pressed at 175.
        return part.empty() ? std::nullopt : std::optional(part.contains(middle) ? middle : part.center());
    }
    const auto* collider = node.tryGet<Collider2D>();
    const Vec3 place = collider ? Vec3(collider->bounds().center(), node.position().z) : node.position();
    // The first live camera that sees the node and puts the place on the screen decides the point.
    for (const Camera* camera : Camera::all())
        if (camera->live() && camera->sees(node) && wholeScreen().contains(camera->toScreen(place)))
            return camera->toScreen(place);
    return std::nullopt;
}

void collectNamed(Node& parent, const std::string& name, std::vector<Node*>& found) {
    for (Node* child : parent.children()) {
        if (child->name == name) found.push_back(child);
        collectNamed(*child, name, found);
    }
}

std::vector<Node*> named(const std::string& name) {
    std::vector<Node*> found;
    // Objects in the scene come before kept ones, and a parent before its children. The two roots
    // themselves are never matched.
    for (Node* root : {&world().scene(), &world().kept()}) collectNamed(*root, name, found);
    return found;
}

/// Best first: objects of that name, then that very text, then texts that contain it; of texts, the frontmost.
std::vector<Node*> candidatesFor(const std::string& target) {
    std::vector<Node*> found = named(target);
    const auto widgets = ui().shownWidgets();
    // An exact match is found again in the second pass, because a text contains itself. The repeat
    // does no harm: locate takes the first candidate that works.
    for (const bool whole : {true, false})
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget)
            if (const std::string text = (*widget)->readableText(); whole ? text == target : contains(text, target))
                found.push_back(&(*widget)->node());
    return found;
}

std::optional<Vec2> coordinatesIn(const std::string& target) {
    const auto parts = split(target, ',');
    const auto x = parseNumber(parts.front()), y = parseNumber(parts.back());
    if (parts.size() != 2 || !x || !y) return std::nullopt;
    // Targets count y from the top, input from the bottom: in a window 720 high, "100,50" becomes
    // (100, 670).
    return Vec2(*x, screen().window.y - *y);
}

}  // namespace

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const Widget* widget : ui().shownWidgets())
        if (std::string text = widget->readableText(); !text.empty() && !visiblePart(*widget).empty())
            texts.push_back(text);
    return texts;
}

bool showsText(std::string_view part) {
    return std::ranges::any_of(visibleTexts(), [&](const std::string& text) { return contains(text, part); });
}

std::vector<Tappable> tappables() {
    std::vector<Tappable> found;
    const auto offer = [&](const Node& node, Rect area) {
        // Only the centre is tested for cover, so a partly covered area is listed as long as its
        // centre is free.
        if (!area.empty() && !coverOf(node, area.center()))
            found.push_back({node.name, {inWindow(area.min), inWindow(area.max)}});
    };
    if (const Camera* camera = Camera::main()) {
        for (const Collider2D* collider : world().findAll<Collider2D>()) {
            if (!collider->live()) continue;
            // The corners are projected on the plane z = 0, through the main camera only.
            const Rect area{camera->toScreen({collider->bounds().min, 0}),
                            camera->toScreen({collider->bounds().max, 0})};
            offer(collider->node(), area.intersection(wholeScreen()));
        }
    }
    for (const Widget* widget : ui().shownWidgets())
        if (widget->touchable && !widget->modal) offer(widget->node(), visiblePart(*widget));
    return found;
}

Located locate(const std::string& target, bool mayBeCovered) {
    // Coordinates are tried before names and texts, so a target like "3,4" is always a point.
    if (const auto point = coordinatesIn(target)) return {point};
    std::string whyNot = "is not there";
    for (const Node* node : candidatesFor(target)) {
        const auto point = node->active() ? screenPointOf(*node) : std::nullopt;
        const Widget* cover = point && !mayBeCovered ? coverOf(*node, *point) : nullptr;
        if (point && !cover) return {inWindow(*point)};
        // Being covered outranks the other reasons: once a candidate was found covered, a later
        // one that is hidden or off the screen does not replace the message.
        if (cover)
            whyNot = fmt::format("is covered by \"{}\"", cover->node().name);
        else if (!whyNot.starts_with("is covered"))
            whyNot = node->active() ? "is off the screen" : "is hidden";
    }
    return {std::nullopt, fmt::format("\"{}\" {}", target, whyNot)};
}

std::optional<std::string> textOf(const std::string& name) {
    // Goes on to the next object of the same name when one has no live, non-empty text.
    for (const Node* node : named(name))
        for (const Widget* widget : node->findAllBelow<Widget>())
            if (widget->live() && !widget->readableText().empty()) return widget->readableText();
    return std::nullopt;
}

std::string describeScreen() {
    std::string report = fmt::format("scene {}\n", scenes().activeName());
    for (const std::string& text : visibleTexts()) report += fmt::format("text \"{}\"\n", replaced(text, "\n", "\\n"));
    // Prints the top left corner with y counted from the top, as locate reads it: an area from y
    // 600 to 660 in a window 720 high is printed at 60.
    for (const auto& [name, area] : tappables())
        report += fmt::format("tap \"{}\" {:.0f},{:.0f} {:.0f}x{:.0f}\n", name, area.min.x,
                              float(screen().window.y) - area.max.y, area.size().x, area.size().y);
    return report;
}

}  // namespace rz::playtest
