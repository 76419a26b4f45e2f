#pragma once

#include "engine/ui/Label.h"
#include "widgets/Plate.h"

namespace rz::castle {

/// The warning that a raid is on. It says where, and points the way while the sorcerer is out of sight. It fills
/// the screen and blocks nothing.
class RaidAlarm : public Widget {
public:
    RaidAlarm();

    void raise(Node& sorcerer, const std::string& place);

private:
    void update() override;

    Ref<Widget> banner_;
    Ref<Label> text_;
    Ref<Widget> left_, right_;
    Ref<Node> sorcerer_;
    std::string place_;
};

}  // namespace rz::castle
