#pragma once

#include "engine/ui/Label.h"

namespace rz::castle {

/// The pictures that tell a new family what the castle is about, turned by hand.
class StorySlides : public Widget {
public:
    StorySlides(std::function<void()> onSkip, std::function<void()> onEnd);

private:
    void turnTo(int slide);

    std::function<void()> onEnd_;
    std::vector<Ref<Widget>> listStory;
    int current_ = 0;
};

}  // namespace rz::castle
