#pragma once

#include "engine/scene/Component.h"

namespace rz::castle {

/// One of the sorcerer's bolts. It strikes where it is shown, hurts whoever it touches, and is gone in a second.
class MagicAttack : public Component {
public:
    MagicAttack();

private:
    void onEnable() override;

    Ref<Node> flash_;
};

}  // namespace rz::castle
