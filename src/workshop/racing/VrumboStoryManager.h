#pragma once

#include "widgets/Button.h"
#include "widgets/Transition.h"

namespace rz::workshop {

/// Another way into the racing stories: choose one, press play, and curtains hide the change.
class VrumboStoryManager : public Widget {
public:
    explicit VrumboStoryManager(Transition& transition);

private:
    void ChooseStory(int story);
    /// Keeps the choice from changing while the curtains close.
    void CheckStory();
    /// Shows a story or the chooser in place of whatever shows now.
    Routine changeTo(Ref<Widget> session);

    Ref<Transition> TransitionAnimation;
    Ref<Widget> ChooseStorySession;
    std::vector<Ref<Widget>> StorySession;
    std::vector<Ref<Button>> ButtonStory;
    Ref<Button> PlayStoryButton;
    int SelectedStoryint = 0;
};

void buildStoryPickerScene(Node& scene);

}  // namespace rz::workshop
