#pragma once

#include "castle/cast/Cast.h"
#include "castle/flow/SceneTransitionAnimate.h"
#include "engine/ui/Label.h"
#include "widgets/Bar.h"
#include "widgets/Button.h"

namespace rz::castle {

/// The steps between the loading screen and the hall: the story, on the first play, and the choice of a princess.
class ChoseCharacterManager : public Widget {
public:
    explicit ChoseCharacterManager(SceneTransitionAnimate& curtains);

    void SkipStory();
    void openChoosePrincess();
    void ChoosePrincess(int choice);
    /// On to the hall. On the first play the family gets its first pet on the way.
    void nextScene();

private:
    void start() override;
    void addChoicePanel();
    void addPrincessButton(int choice);
    void addLoadingView();
    Routine loadHall(bool waitsForNext);

    struct Candidate {
        Ref<Widget> mark;
        Ref<Figure> figure;
    };
    Ref<SceneTransitionAnimate> TransitionPanel;
    Ref<Widget> StoryScene, ChoseCharacterScene, ButtonNext, loadingImage, gift_, nextBtn;
    std::vector<Candidate> candidates_;
    Ref<Bar> LoadingBar;
    Ref<Label> percenttext;
    bool isNext = false;
};

void buildFirstRunScene(Node& scene);

}  // namespace rz::castle
