#include "photo/stickers/StickerTray.h"

#include "engine/animation/Tween.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"
#include "widgets/Celebration.h"

namespace rz::photo {
namespace {

constexpr int inView = 5;
constexpr float pitch = 88, page = inView * pitch;
/// Between an arrow and the tray's edge, and between an arrow and the stickers.
constexpr float inset = 10;

}  // namespace

ExampleDragDropItem::ExampleDragDropItem(PictureRef look, ZoomRotate& surface) : look_(look), surface_(surface) {
    addPicture(*this, fill({5, 5}), std::move(look));
    onDrop = [this] { return OnDragDropRelease(); };
}

bool ExampleDragDropItem::OnDragDropRelease() {
    if (!isOver(*surface_)) return false;
    surface_->place(look_, screenRect().center());
    // The tray never runs out: a fresh one springs up where this one lay.
    node().localPosition = {};
    popIn(*this);
    return true;
}

StickerTray::StickerTray(const std::vector<std::string>& stickers, ZoomRotate& surface)
    : furthest_(std::max(0.f, float(stickers.size()) * pitch - page)) {
    const Vec2 arrow = Vec2{60, 65} * uprightControlScale();
    // The arrows lie inside the tray at its ends, so that it reads as one thing and no arrow hangs over the photo.
    addPlate(*this, fill(), cardPlate(theme().paper));
    left_ = addIconButton(*this, "GeserKiri", at(Anchor::Left, {inset, 0}, arrow), "ui/icon/back", theme().secondary,
                          [this] { MoveScroll(page); });
    right_ = addIconButton(*this, "GeserKanan", at(Anchor::Right, {-inset, 0}, arrow), "ui/icon/next",
                           theme().secondary, [this] { MoveScroll(-page); });
    row_ = addGroup("row");
    for (int i = 0; i < std::ssize(stickers); ++i)
        row_->add<ExampleDragDropItem>(fmt::format("Stiker{}", i),
                                       centered({float(i - inView / 2) * pitch, 2}, Vec2(pitch)), stickers[i], surface);
}

void StickerTray::MoveScroll(float move) {
    if (ismoving()) return;
    const float target = std::clamp(row_->node().localPosition.x + move, -furthest_, 0.f);
    if (target != row_->node().localPosition.x) slide_ = run(moveTo(row_->node(), {target, 0, 0}, {1, Ease::Linear}));
}

void StickerTray::arrange() {
    const float slid = row_->node().localPosition.x;
    left_->grey = slid >= 0;
    right_->grey = slid <= -furthest_;
    // The ends fade instead of being clipped, or no sticker could be seen on its way out of the tray.
    row_->forEachShownChild([&](Widget& item) {
        item.opacity = clamp01((page / 2 - std::abs(item.layout.offset.x + slid)) / (pitch / 2));
        item.touchable = item.opacity > 0;
    });
}

}  // namespace rz::photo
