#pragma once

#include "engine/ui/PictureBox.h"

namespace rz::racing {

/// A stamp that drops onto the page.
class objStamp : public PictureBox {
public:
    objStamp() : PictureBox({}) {}

    /// Drops the stamp of that picture, in place of the last.
    void AP_LogoAnimation(PictureRef stamp);
    bool VKT_CheckIfAnimationEnded() const { return !drop_.running(); }

private:
    void onDisable() override { swell = 1; }
    Routine drop();

    RoutineHandle drop_;
};

}  // namespace rz::racing
