#pragma once

#include "device/face/Face.h"
#include "engine/ui/PictureBox.h"

namespace rz::photo {

/// The drawn child who sits in front of a camera that is not there. The key M opens the mouth, as does the note, a
/// button beside the child.
class StandIn : public Widget {
public:
    StandIn();

    /// The note shows along with the child.
    void addNoteTo(Widget& parent);
    /// Its pixels are counted from the middle of this widget.
    Face face() const;
    static Vec2 placeOf(Vec2 pixel) { return {pixel.x, -pixel.y}; }

private:
    void update() override;
    void onEnable() override;
    void onDisable() override;

    Ref<Widget> head_, mouth_, eyelids_, note_;
    float gape_ = 0;
    bool keptOpen_ = false;
};

}  // namespace rz::photo
