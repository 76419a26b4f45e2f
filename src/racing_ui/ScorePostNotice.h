#pragma once

#include "widgets/Basics.h"
#include "widgets/Plate.h"

namespace rz::racing {

/// A line at the top of the screen about a score post. It takes no touches, so a slow network holds nobody up.
class ScorePostNotice : public Widget {
public:
    ScorePostNotice() : label_(addPill(*this, centered({}, {520, 60}), "prop/satellite-antenna", "")) {
        // Opaque, since it lies over titles.
        label_->node().findAbove<Plate>()->style.color = palette::navy;
        hide();
    }

    void say(std::string text) {
        label_->setText(std::move(text));
        show();
        node().bringToFront();
    }

private:
    Ref<Label> label_;
};

}  // namespace rz::racing
