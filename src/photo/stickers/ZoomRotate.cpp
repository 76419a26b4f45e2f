/*
 * Lets stickers be placed on a surface, then dragged, scaled, turned and removed. `place` enters
 * each one in `ListStickerdiDalam`, and `press` picks the one to work on. From then on `update`
 * hands it the touches: two fingers go to `pinch` and `twist`, a single one that is not dragging
 * it goes to `turn`. The scale is kept on the sticker's own node, the rotation on its picture's. A
 * removed sticker has to leave both the list and `selected_`.
 */
#include "photo/stickers/ZoomRotate.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Interface.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"

namespace rz::photo {
namespace {

constexpr Vec2 stickerSize{170, 170}, controlSize{88, 88};
constexpr float degreesPerPixel = 0.1f, pixelsPerScale = 500;
constexpr float shrinksAbove = 1, growsAbove = 0.4f, growsBelow = 2;
/// Two fingers turn a sticker once they are this many pixels apart and have turned this many degrees, so that a
/// plain pinch leaves it straight.
constexpr float rotGestureWidth = 40, rotAngleMinimum = 10;

}  // namespace

Sticker::Sticker(PictureRef look) {
    node().tag = "Sticker";
    picture = addPicture(*this, fill(), std::move(look));
    xButton = addIconButton(*picture, "Hapus", centered({-100, 100}, controlSize), "ui/icon/close", palette::red,
                            [this] { node().findAbove<ZoomRotate>()->DestroyGO(*this); });
    handle = picture->add<Plate>("Putar", centered({100, 100}, controlSize),
                                 PlateStyle{.color = palette::sky, .corner = 44, .lip = 6, .borderWidth = 4});
    handle->touchable = true;
    addPicture(*handle, fill({20, 20}, {0, 2}), "ui/icon/retry");
    showControls(false);
}

void Sticker::showControls(bool shown) const {
    xButton->show(shown);
    handle->show(shown);
}

void Sticker::lateUpdate() {
    // The controls hang below the scaled sticker, so they take the inverse to keep their size: a
    // sticker at 2 gives them 0.5.
    for (Widget* control : {xButton.get(), handle.get()}) control->node().localScale = 1.f / node().localScale;
}

void ZoomRotate::start() {
    if (!InstanceDragDropItem) InstanceDragDropItem = this;
}

Sticker& ZoomRotate::place(PictureRef look, Vec2 screenPoint) {
    auto& sticker = add<Sticker>("Sticker", centered(toLocal(screenPoint), stickerSize), std::move(look));
    sticker.onDrop = [this, &sticker] {
        settle(sticker);
        return true;
    };
    ListStickerdiDalam.emplace_back(sticker);
    popIn(*sticker.picture);
    playSound("sound/sticker");
    return sticker;
}

void ZoomRotate::settle(Sticker& sticker) {
    if (BinSampah && sticker.isOver(*BinSampah)) return DestroyGO(sticker);
    // The drag arrives in `localPosition`. It is moved into the layout offset and zeroed, or it
    // would count twice: an offset of 100 dragged by 30 becomes 130. The clamp keeps the sticker's
    // middle on the surface.
    const Vec2 moved(std::exchange(sticker.node().localPosition, {}));
    sticker.layout.offset = glm::clamp(sticker.layout.offset + moved, rect().min, rect().max);
    sticker.layOut(size());
}

void ZoomRotate::hideXbtn() {
    for (const Ref<Sticker>& sticker : ListStickerdiDalam) {
        log::debug("{}", sticker->node().name);
        sticker->showControls(false);
    }
}

void ZoomRotate::DestroyGO(Sticker& sticker) {
    RemoveStickerfromList(sticker);
    sticker.node().destroy();
}

void ZoomRotate::RemoveStickerfromList(Sticker& sticker) {
    std::erase_if(ListStickerdiDalam, [&](const Ref<Sticker>& listed) { return listed == &sticker; });
    // `update` works on the selection every frame, so it must not outlast the sticker.
    if (selected_ == &sticker) selected_ = {};
    playSound("sound/poof");
    if (BinSampah) popIn(*BinSampah);
}

void ZoomRotate::Destroyallsticker() {
    for (const Ref<Sticker>& sticker : std::exchange(ListStickerdiDalam, {})) sticker->node().destroy();
    selected_ = {};
}

void ZoomRotate::update() {
    const Touch& pointer = input().pointer();
    if (pointer.pressed && !pointer.ofWheel) press(pointer.position);
    if (pointer.released) dragging_ = false;
    if (!selected_) return;

    const std::vector<Touch>& touches = input().touches();
    selected_->locked = touches.size() == 2;
    if (selected_->locked) return pinch(touches[0], touches[1]);
    twisted_ = 0;
    // A finger on the handle, for one, ends up here: 50 pixels to the left add 5 degrees.
    if (!touches.empty() && !dragging_) turn(-touches[0].delta.x * degreesPerPixel);
}

void ZoomRotate::press(Vec2 screenPoint) {
    Widget* hit = ui().widgetAt(screenPoint);
    Sticker* sticker = hit ? hit->node().findAbove<Sticker>() : nullptr;
    // Leaving early keeps the selection, and so the controls, while one of them is pressed.
    if (sticker && sticker != hit) return;  // one of its controls
    if (selected_) selected_->showControls(false);
    selected_ = sticker;
    if (!sticker) return;
    sticker->showControls(true);
    sticker->node().bringToFront();
    dragging_ = true;
}

void ZoomRotate::turn(float degrees) {
    Quat& rotation = selected_->picture->node().localRotation;
    rotation = glm::normalize(rotation * turnAbout(axis::forward, degrees));
}

void ZoomRotate::pinch(const Touch& one, const Touch& other) {
    // `before` is found by taking this frame's movement off both fingers. Going from 200 to 300
    // pixels apart gives a change of 0.2, of which a sticker at 1.9 takes only 0.1.
    const Vec2 now = other.position - one.position, before = now - (other.delta - one.delta);
    const float change = (glm::length(now) - glm::length(before)) / pixelsPerScale;
    Vec3& scale = selected_->node().localScale;
    // However far the fingers went in one frame, a pinch ends at its limit, never past it.
    if (change < 0 && scale.x > shrinksAbove)
        scale += std::max(change, shrinksAbove - scale.x);
    else if (change > 0 && scale.x > growsAbove && scale.x < growsBelow)
        scale += std::min(change, growsBelow - scale.x);
    log::debug("Start vector : {}", glm::dot(now, now));
    log::debug("otGestureWidth : {}", rotGestureWidth * rotGestureWidth);
    twist(before, now);
}

void ZoomRotate::twist(Vec2 before, Vec2 now) {
    if (std::min(glm::length(before), glm::length(now)) < rotGestureWidth) return;
    const float degrees = glm::degrees(std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now)));
    // The sum is signed, so a wobble cancels itself out. At 4 degrees a frame it reaches 4, 8,
    // then 12, and the sticker first turns in the fourth frame, without catching up on those 12.
    if (std::abs(twisted_) >= rotAngleMinimum)
        turn(degrees);
    else
        twisted_ += degrees;
}

}  // namespace rz::photo
