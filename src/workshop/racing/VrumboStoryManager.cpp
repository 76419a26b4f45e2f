/*
 * Holds a chooser and one hidden page for each story, and swaps them behind a transition. Choosing
 * a thumbnail marks it and reveals the play button; play locks the thumbnails and runs the change,
 * which unlocks them again. The same change leads back from a story to the chooser.
 */
#include "workshop/racing/VrumboStoryManager.h"

#include "racing_ui/UIScript.h"
#include "racing_ui/story/Thumbnail.h"
#include "shell/scenes/SceneNames.h"

namespace rz::workshop {

using namespace racing;

constexpr float secondsToCover = 1.2f, secondsCovered = 1;

VrumboStoryManager::VrumboStoryManager(Transition& transition) : TransitionAnimation(transition) {
    addScenery(*this, "future");
    ChooseStorySession = addGroup("ChooseStorySession");
    addBackButton(*ChooseStorySession, [] { UIScript::instance->leaveFor(std::string(hubScene)); });
    addRibbon(*ChooseStorySession, at(Anchor::Top, {0, -20}, {460, 80}), "Pilih Cerita");
    PlayStoryButton =
        addButton(*ChooseStorySession, at(Anchor::TopRight, {-24, -20}, {220, 80}), {"Putar", "ui/icon/play"}, [this] {
            // Locks before the change starts; changeTo() lifts the lock, so the two belong
            // together.
            CheckStory();
            run(changeTo(StorySession[SelectedStoryint]));
        });
    PlayStoryButton->hide();

    Grid& shelf = addGrid(*ChooseStorySession, centered({0, -52}, {}), 4, thumbnailSize, {20, 24});
    const auto BackToChooseStory = [this] { run(changeTo(ChooseStorySession)); };
    for (const Story& story : allStories()) {
        // The size is read before the new button is added, so the first story gets 0. The pages
        // grow in step, and one number serves both lists.
        ButtonStory.emplace_back(
            addThumbnail(shelf, story, [this, number = int(ButtonStory.size())] { ChooseStory(number); }));
        Widget& session = *StorySession.emplace_back(addGroup("StorySession"));
        session.hide();
        session.add<Comic>("story", fill(), story, BackToChooseStory);
        addRibbon(session, at(Anchor::Top, {0, -20}, {620, 80}), story.title);
        addBackButton(session, BackToChooseStory);
    }
}

void VrumboStoryManager::ChooseStory(int story) {
    // The old mark is cleared first, so choosing the same story twice still leaves it gold.
    ButtonStory[SelectedStoryint]->plate->style.color = theme().paper;
    SelectedStoryint = story;
    ButtonStory[story]->plate->style.color = palette::gold;
    PlayStoryButton->show();
}

void VrumboStoryManager::CheckStory() {
    for (const Ref<Button>& button : ButtonStory) button->touchable = false;
}

Routine VrumboStoryManager::changeTo(Ref<Widget> session) {
    TransitionAnimation->cover();
    co_await seconds(secondsToCover);
    ChooseStorySession->hide();
    // Hides every page, as nothing records which one is showing. This waits until the cover has
    // had its 1.2 seconds, or the swap would be seen.
    for (const Ref<Widget>& story : StorySession) story->hide();
    co_await seconds(secondsCovered);
    for (const Ref<Button>& button : ButtonStory) button->touchable = true;
    session->show();
    TransitionAnimation->uncover();
}

void buildStoryPickerScene(Node& scene) {
    UIScript& screen = addRacingScreen(scene, "music/story");
    screen.add<VrumboStoryManager>("VrumboStoryManager", fill(), addTransition(scene));
}

}  // namespace rz::workshop
