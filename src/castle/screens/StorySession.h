#pragma once

#include "castle/screens/Story.h"
#include "engine/ui/CameraView.h"
#include "widgets/Button.h"

namespace rz::castle {

/// One story. It shows its first page until it is begun, and stays on its last.
class StorySession : public Widget {
public:
    explicit StorySession(Story story);

    /// The story's own button, which the chooser labels and binds.
    Ref<Button> button;

    void begin() { run(tell()); }

private:
    void awake() override { stage(story_.pages.front()); }
    float pageSeconds() const { return story_.seconds / float(story_.pages.size()); }
    Routine tell();
    void stage(const Story::Page& page);
    Node& addFigure(CameraView& view, const Story::Actor& actor);

    Story story_;
    Ref<Widget> picture_;
    Ref<Label> caption_;
};

}  // namespace rz::castle
