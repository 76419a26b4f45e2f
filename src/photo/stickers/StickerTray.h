#pragma once

#include "photo/stickers/ZoomRotate.h"

namespace rz::photo {

/// A sticker in the tray. Dropped on the photo it leaves a copy there; anywhere else it flies back.
class ExampleDragDropItem : public DragItem {
public:
    ExampleDragDropItem(PictureRef look, ZoomRotate& surface);

private:
    bool OnDragDropRelease();

    PictureRef look_;
    Ref<ZoomRotate> surface_;
};

/// A row of stickers between two arrows. Its items are named "Stiker0", "Stiker1" and so on.
class StickerTray : public Widget {
public:
    StickerTray(const std::vector<std::string>& stickers, ZoomRotate& surface);

    /// Slides the row sideways, unless it is sliding already.
    void MoveScroll(float move);
    bool ismoving() const { return slide_.running(); }

private:
    void arrange() override;

    Ref<Widget> row_, left_, right_;
    RoutineHandle slide_;
    float furthest_;
};

}  // namespace rz::photo
