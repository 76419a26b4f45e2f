#pragma once

#include "castle/screens/StorySession.h"
#include "engine/audio/SoundSource.h"
#include "widgets/Transition.h"

namespace rz::castle {

/// Keeps the story badge in step with how many stories the pets open, whether or not the stories are looked at.
class StoryBadgeKeeper : public Component {
    void start() override;
};

/// The story screen: a chooser of eight stories, played one at a time or all that are open in a row.
class PrincessChoseStoryManager : public Widget {
public:
    PrincessChoseStoryManager();

private:
    void addStoryButton(Widget& shelf, int story);
    void onEnable() override;
    void onDisable() override { showChooser(); }

    void ChooseStory(int story);
    void play(Routine mode);
    Routine OpenStory();
    Routine playyAllStory();
    void BacktoChoseStory();
    /// Makes a change behind the curtains, and returns when they have opened again and a new story has begun.
    Routine behindCurtains(std::function<void()> change);
    void showStory(int story, float pace);
    void showChooser();

    std::vector<Story> stories_;
    int unlockedStories_ = 0, selected_ = 0;
    RoutineHandle playing_, returning_;

    Ref<Widget> ChoseStory_, SelectedStoryBG_, stage_;
    std::vector<Ref<Button>> ButtonStory_;
    Ref<Button> ButtonPlay_;
    Ref<StorySession> session_;
    Ref<Transition> TransitionAnimation_;
    Ref<SoundSource> storyMusic_;
};

}  // namespace rz::castle
