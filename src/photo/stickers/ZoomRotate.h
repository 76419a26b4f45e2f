#pragma once

#include "engine/input/Input.h"
#include "engine/ui/PictureBox.h"
#include "widgets/DragItem.h"

namespace rz::photo {

/// A sticker on the photo. One finger moves it.
class Sticker : public DragItem {
public:
    explicit Sticker(PictureRef look);

    /// Turns, and carries the two controls with it.
    Ref<PictureBox> picture;
    Ref<Widget> xButton, handle;

    void showControls(bool shown) const;

private:
    void lateUpdate() override;
};

/// The sticker editor. It covers the photo, takes the stickers that are dropped on it, and lets the child select,
/// pinch, turn and delete them.
class ZoomRotate : public Widget {
public:
    static inline Ref<ZoomRotate> InstanceDragDropItem;

    /// A sticker that is let go over it is thrown away.
    Ref<Widget> BinSampah;
    std::vector<Ref<Sticker>> ListStickerdiDalam;

    Sticker& place(PictureRef look, Vec2 screenPoint);
    const Ref<Sticker>& selected() const { return selected_; }

    /// Before the photo is taken. The selection stays.
    void hideXbtn();
    void DestroyGO(Sticker& sticker);
    /// The bin gulps and the editor forgets the sticker, which is left to the caller.
    void RemoveStickerfromList(Sticker& sticker);
    void Destroyallsticker();

private:
    void start() override;
    void update() override;
    void press(Vec2 screenPoint);
    void turn(float degrees);
    void pinch(const Touch& one, const Touch& other);
    void twist(Vec2 before, Vec2 now);
    void settle(Sticker& sticker);

    Ref<Sticker> selected_;
    float twisted_ = 0;
    bool dragging_ = false;
};

}  // namespace rz::photo
