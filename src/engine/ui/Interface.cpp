/*
 * Connects the canvases with the input and the painter. Drawing and hit tests walk the widget
 * trees in the same order, so what is drawn last is also hit first. A press makes a grip that ties
 * the touch to a widget, and later events of that touch go to the grip's widget wherever the
 * finger is, until a parent takes over the drag or the touch ends. Keys and pads go through the
 * focus instead, limited to what the last modal widget leaves reachable.
 */
#include "engine/ui/Interface.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace rz {
namespace {

constexpr float dragThreshold = 14;  // canvas units

/// Those in the world first, far to near, since the screen's lie over them.
std::vector<Canvas*> canvasesInDrawingOrder() {
    std::vector<Canvas*> canvases;
    std::ranges::copy_if(Canvas::all(), std::back_inserter(canvases), &Canvas::live);
    // Among canvases in the world `order` counts before depth, and the negated z puts the larger z
    // first. Equal keys keep the order of Canvas::all().
    std::ranges::stable_sort(canvases, {}, [](Canvas* canvas) {
        if (!canvas->inWorld()) return std::tuple(1, canvas->order, 0.f);
        return std::tuple(0, canvas->node().parent()->get<WorldCanvas>().order, -canvas->node().position().z);
    });
    return canvases;
}

void collect(Widget& widget, std::vector<Widget*>& into) {
    into.push_back(&widget);
    widget.forEachShownChild([&](Widget& child) { collect(child, into); });
}

// Later finds overwrite earlier ones, so `hit` ends as the widget drawn last under the point. A
// clipping widget that misses the point rules out its whole subtree.
void findHit(Widget& widget, Vec2 point, Widget*& hit) {
    const bool inside = (widget.touchable || widget.clips) && widget.rect().contains(widget.toLocal(point));
    if (inside && widget.touchable) hit = &widget;
    if (inside || !widget.clips) widget.forEachShownChild([&](Widget& child) { findHit(child, point, hit); });
}

void drawFocusRing(const Widget& widget, const Brush& brush) {
    // Swings between 7 and 11 units beyond each side.
    const float reach = 9 + 2 * std::sin(float(gameTime().realNow()) * 6);
    const PictureRef ring = "ui/focus-ring";
    brush.painter.picture(ring.get(), brush.toClip, Rect::around({}, widget.size() + 2 * reach), {});
}

}  // namespace

// Counts the frame of the release too, and a grip whose widget has since gone.
bool Interface::holdsPointer() const {
    const Touch& pointer = input().pointer();
    return (pointer.held || pointer.released) && grips_.contains(pointer.id);
}

Widget* Interface::widgetAt(Vec2 screenPoint) const {
    Widget* hit = nullptr;
    for (Canvas* canvas : canvasesInDrawingOrder()) findHit(*canvas, screenPoint, hit);
    return hit;
}

std::vector<Widget*> Interface::shownWidgets() const {
    std::vector<Widget*> widgets;
    for (Canvas* canvas : canvasesInDrawingOrder()) collect(*canvas, widgets);
    return widgets;
}

void Interface::layOut() {
    for (Canvas* canvas : Canvas::all())
        if (canvas->live()) canvas->layOut(screen().canvasSize());
}

void Interface::routeInput() {
    // A grip outlasts its release by the rest of that frame, for `holdsPointer`.
    std::erase_if(grips_, [](const auto& grip) {
        // A touch that has just been pressed loses its old grip as well, so a reused id that lands
        // on nothing does not inherit a widget.
        return std::ranges::none_of(input().touches(),
                                    [&](const Touch& t) { return t.id == grip.first && !t.pressed; });
    });
    if (editor && !editor->live()) editor = {};
    // Runs before the touches, so an editor set or cleared by a press in this frame reaches the
    // input in the next.
    input().setTyping(bool(editor));

    for (const Touch& touch : input().touches())
        if (!touch.ofWheel) guarded([&] { route(touch); });
    guarded([&] { routeWheel(); });
    guarded([&] { routeKeys(); });
}

void Interface::route(const Touch& touch) {
    if (touch.pressed) {
        Widget* hit = widgetAt(touch.position);
        focus.hideRing();
        // Cleared before onPress, so that a text field can claim the keyboard there.
        if (editor != hit) editor = {};
        if (!hit) return;
        grips_[touch.id] = {hit};
        return hit->onPress(touch);
    }

    const auto found = grips_.find(touch.id);
    if (found == grips_.end() || !found->second.widget) return;
    Grip& grip = found->second;
    // A widget that is hidden during the touch gets one untapped release. The grip stays but is
    // empty, so the rest of the touch reaches nobody and still counts as held by the interface.
    if (!grip.widget->live()) return std::exchange(grip.widget, {})->onRelease(touch, false);

    // The threshold is in canvas units: at 2 pixels per unit the finger must move more than 28
    // pixels. The choice of a taker is made once per touch.
    if (!grip.dragSettled && glm::distance(touch.position, touch.start) > dragThreshold * screen().pixelsPerUnit())
        handOverDrag(grip, touch);
    if (touch.delta != Vec2{}) grip.widget->onDrag(touch);
    // A tap needs the finger to lift where the gripping widget is still the frontmost touchable
    // one.
    if (touch.released) grip.widget->onRelease(touch, grip.widget == widgetAt(touch.position));
}

void Interface::handOverDrag(Grip& grip, const Touch& touch) {
    grip.dragSettled = true;
    // The search starts at the gripping widget, which therefore keeps a drag that it wants itself.
    Widget* taker = grip.widget.get();
    while (taker && !taker->wantsDrag(touch.position - touch.start)) taker = taker->parent();
    if (!taker || grip.widget == taker) return;
    // The old widget is released before the new one is pressed, so each sees a matched press and
    // release.
    std::exchange(grip.widget, taker)->onRelease(touch, false);
    taker->onPress(touch);
}

void Interface::routeWheel() {
    const auto left = std::ranges::find_if(input().touches(), &Touch::ofWheel);
    if (left == input().touches().end() || left->delta == Vec2{}) return;
    // The wheel arrives as two touches that must lie next to each other in the list. If they move
    // by -5 and 5, the widget gets 10, the growth of the distance between them.
    const Touch& right = left[1];
    Widget* widget = widgetAt((left->position + right.position) / 2.f);
    while (widget && !widget->onWheel(right.delta.x - left->delta.x)) widget = widget->parent();
}

void Interface::routeKeys() {
    // Must come before the early return, so that the stick is followed in idle frames too.
    const IVec2 step = focus.takeStep();
    // With the ring shown the update runs even without a key, so that a vanished selection is
    // replaced.
    if (step == IVec2{} && !Focus::keyOrButtonPressed() && !focus.ringShown()) return;
    std::vector<Widget*> reachable = shownWidgets();
    const auto lastModal =
        std::find_if(reachable.rbegin(), reachable.rend(), [](Widget* widget) { return widget->modal; });
    // `base()` points one past the modal widget, hence the -1. Of A, B, modal, C the modal and C
    // remain.
    if (lastModal != reachable.rend()) reachable.erase(reachable.begin(), lastModal.base() - 1);
    focus.update(reachable, step);
}

void Interface::draw(Painter& painter) {
    for (Canvas* canvas : canvasesInDrawingOrder())
        if (!canvas->inWorld())
            drawTree(*canvas, {painter, canvas->worldToScreenClip(), 1, screen().pixelsPerUnit(), false});
}

void Interface::drawTree(Widget& widget, const Brush& ofParent) {
    Brush brush = ofParent;
    brush.opacity *= widget.opacity;
    // Leaves out the whole subtree, and the focus ring with it.
    if (brush.opacity <= 0) return;
    brush.grey |= widget.grey;
    brush.toClip = brush.toClip * widget.node().localMatrix();
    // Scaling the x and y columns swells about the widget's middle, and the children inherit it
    // through the matrix.
    brush.toClip[0] *= widget.swell;
    brush.toClip[1] *= widget.swell;
    guarded([&] { widget.draw(brush); });

    const Painter::Target outer = brush.painter.target();
    if (widget.clips) {
        const auto inWindow = [&](Vec2 corner) {
            return outer.viewport.center() +
                   Vec2(transformPoint(brush.toClip, {corner, 0})) * outer.viewport.size() / 2.f;
        };
        const Rect own{inWindow(widget.rect().min), inWindow(widget.rect().max)};
        // Set after the widget's own drawing, which is therefore not cut by it. The intersection
        // keeps a nested window inside the outer one.
        brush.painter.setTarget({outer.viewport, own.intersection(outer.clip), outer.hiddenBySolids});
    }
    widget.forEachShownChild([&](Widget& child) { drawTree(child, brush); });
    if (widget.clips) brush.painter.setTarget(outer);

    // Drawn after the target is restored, since the ring reaches outside the widget's own clip.
    if (ui().focus.ringShown() && ui().focus.selected() == &widget) drawFocusRing(widget, brush);
}

}  // namespace rz
