/*
 * Offers the stories as cards and plays them on a stage that takes the chooser's place. The number
 * of open stories comes from the store, and they open in order from the first. playing_ holds the
 * mode under way and returning_ the way back, and neither may run on beside the other.
 * behindCurtains() swaps the scene while it is covered and begins the new session after the
 * curtains have opened, whereas disabling the screen puts the chooser back at once.
 */
#include "castle/screens/PrincessChoseStoryManager.h"

#include "castle/hall/HallMenu.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "shell/audio/_AudioManager.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"

namespace rz::castle {
namespace {

constexpr int storyCount = 8, columns = 4;
constexpr Vec2 cardSize{276, 232}, cardPitch{298, 252};
/// The cover fills the card's top, just under its edge.
constexpr Vec2 coverSize{256, 152};
constexpr float coverInset = 10;
// 232 / 2 - 10 - 152 / 2 = 30, so the cover's middle lies 30 units above the card's.
constexpr Vec2 coverMiddle{0, cardSize.y / 2 - coverInset - coverSize.y / 2};
constexpr float coverSeconds = 0.8f, uncoverSeconds = 0.9f, musicUnderStory = 0.4f;
/// A story on its own has no next one waiting, and leaves the parent time to read every line.
constexpr float readAloudPace = 0.7f;

// The constants centre four columns and two rows. Story 5 is in column 1 of row 1: (-0.5, -0.5)
// times the pitch gives (-149, -126). They must change along with the number of columns or rows.
Vec2 placeOf(int story) { return Vec2(story % columns - 1.5f, 0.5f - float(story / columns)) * cardPitch; }
/// Stories open in pairs: the second pair with three pets, the third with five, the last with seven.
int petsNeededFor(int story) { return story / 2 * 2 + 1; }

// Mutes the player and does not stop it, so clearing the flag brings the music back. Without an
// audio manager nothing happens.
void hushHallMusic(bool hushed) {
    if (_AudioManager::instance) _AudioManager::instance->BGMPlayer->mute = hushed;
}

}  // namespace

void StoryBadgeKeeper::start() {
    PrincessBadgeInfo& badge = store().PSD->badge(CastleBadge::Stories);
    badge.currentProgress = store().storiesEarned();
    // Or-ed in, so a count that falls later does not take the badge away.
    badge.BadgeUnlocked |= badge.currentProgress == storyCount;
    store().PrincessSaveData();
}

PrincessChoseStoryManager::PrincessChoseStoryManager()
    : stories_(loadTable<std::vector<Story>>("castle/screens/stories")) {
    ChoseStory_ = addGroup("ChoseStory");
    addBackdrop(*ChoseStory_, "castle/hall/library-day");
    addRibbon(*ChoseStory_, at(Anchor::Top, {0, -20}, {460, 84}), "Cerita Lumora");
    // 22 units larger than a card in each direction, which leaves a gold rim of 11 around the
    // chosen one.
    SelectedStoryBG_ = addPlate(*ChoseStory_, centered({}, cardSize + 22.f), {.color = palette::gold, .corner = 36});
    for (int story = 0; story < storyCount; ++story) addStoryButton(*ChoseStory_, story);
    ButtonPlay_ = addIconButton(*ChoseStory_, "ButtonPlay", centered({}, {92, 98}), "ui/icon/play", palette::green,
                                [this] { play(OpenStory()); });
    addButton(*ChoseStory_, at(Anchor::Bottom, {0, 14}, {360, 84}),
              {"Putar semua", "prop/open-book", theme().secondary}, [this] { play(playyAllStory()); });

    stage_ = addGroup("Stage");
    addBackButton(*this, [this] {
        // Leads to the hall when the chooser is in view and nothing is starting. While the
        // curtains are still closing on a story, the same button calls that story off.
        if (ChoseStory_->shown() && !playing_.running())
            HallMenu::open(HallPanel::Main);
        else
            BacktoChoseStory();
    });
    TransitionAnimation_ = add<Transition>("StoryCurtains", fill());
    storyMusic_ = node().add<SoundSource>(Sound{.clip = "music/story", .volume = musicUnderStory, .loop = true});
}

void PrincessChoseStoryManager::addStoryButton(Widget& shelf, int story) {
    Button& card = *ButtonStory_.emplace_back(shelf.add<Button>(
        fmt::format("Story{}", story + 1), centered(placeOf(story), cardSize), [this, story] { ChooseStory(story); }));
    addPlate(card, fill(), cardPlate(theme().paper));
    card.icon = addPicture(card, at(Anchor::Top, {0, -coverInset}, coverSize), stories_.at(story).cover);
    addLabel(card, band(Anchor::Bottom, 14, 54, 14), stories_.at(story).title, inkText(23));

    Widget& lock = card.addGroup("lock", at(Anchor::Top, {0, -coverInset}, coverSize));
    addPicture(lock, centered({0, 16}, {76, 76}), "prop/locked");
    addLabel(lock, band(Anchor::Bottom, 8, 34), fmt::format("Kumpulkan {} pet", petsNeededFor(story)),
             outlinedText(24));
}

void PrincessChoseStoryManager::onEnable() {
    unlockedStories_ = store().storiesEarned();
    for (int story = 0; story < storyCount; ++story) {
        // With 3 stories earned, numbers 0 to 2 are open and 3 to 7 locked.
        const bool locked = story >= unlockedStories_;
        Button& card = *ButtonStory_[story];
        card.setLocked(locked);
        card.grey = false;  // dusk over the cover promises more than a grey card would
        card.icon->tint = locked ? rgb(0x8a78a8) : white;
        card.node().find("lock")->setActive(locked);
    }
    // Gives the play button a story and a place from the outset; the gold rim then stays hidden
    // until the player chooses.
    ChooseStory(0);
    SelectedStoryBG_->hide();
}

void PrincessChoseStoryManager::ChooseStory(int story) {
    selected_ = story;
    SelectedStoryBG_->layout.offset = placeOf(story);
    SelectedStoryBG_->show();
    // On the middle of the chosen cover, where a child taps a picture to play it.
    ButtonPlay_->layout.offset = placeOf(story) + coverMiddle;
    ButtonPlay_->swell = 0.5f;
}

// One mode at a time: while either is under way, both buttons do nothing.
void PrincessChoseStoryManager::play(Routine mode) {
    if (playing_.running()) return;
    // A return still under way would put the chooser back over the new story.
    returning_.stop();
    playing_ = run(std::move(mode));
}

Routine PrincessChoseStoryManager::OpenStory() {
    co_await behindCurtains([this] { showStory(selected_, readAloudPace); });
}

Routine PrincessChoseStoryManager::playyAllStory() {
    for (int story = 0; story < unlockedStories_; ++story) {
        const bool last = story == unlockedStories_ - 1;
        // Capturing by reference works because the locals live in this routine's frame, which
        // waits here until behindCurtains() is done.
        co_await behindCurtains([&] {
            showStory(story, 1);
            session_->button->label->setText("Kembali");
            session_->button->show(last);
        });
        // The last story is not waited for: its button, now shown, leads back. With 3 open,
        // stories 0 and 1 run their time and story 2 stays on the stage.
        if (!last) co_await seconds(stories_[story].seconds);
    }
}

void PrincessChoseStoryManager::BacktoChoseStory() {
    playing_.stop();
    // Repeated taps start the return over, so two of them cannot swap the scene one after the
    // other.
    returning_.stop();
    returning_ = run(behindCurtains([this] { showChooser(); }));
}

Routine PrincessChoseStoryManager::behindCurtains(std::function<void()> change) {
    TransitionAnimation_->cover();
    co_await seconds(coverSeconds);
    change();
    TransitionAnimation_->uncover();
    co_await seconds(uncoverSeconds);
    // Begins once the curtains are open, so none of the story's time passes behind them. After a
    // return to the chooser session_ is empty.
    if (session_) session_->begin();
}

void PrincessChoseStoryManager::showStory(int story, float pace) {
    ChoseStory_->hide();
    stage_->node().destroyChildren();
    // A copy, so that the pace affects this telling alone: 14.5 seconds at 0.7 become about 20.7.
    Story told = stories_[story];
    told.seconds /= pace;
    session_ = stage_->add<StorySession>("StorySession", fill(), std::move(told));
    session_->button->onClick = [this] { BacktoChoseStory(); };
    hushHallMusic(true);
    // When stories follow each other, the music plays on across the change.
    if (!storyMusic_->isPlaying()) storyMusic_->play();
}

void PrincessChoseStoryManager::showChooser() {
    stage_->node().destroyChildren();
    // The session went with the stage's children; a reference left here would be begun again by
    // behindCurtains().
    session_ = {};
    ChoseStory_->show();
    SelectedStoryBG_->hide();
    // Needed when the screen is disabled with the curtains closed, as behindCurtains() may not get
    // to open them.
    TransitionAnimation_->uncover();
    storyMusic_->stop();
    hushHallMusic(false);
}

}  // namespace rz::castle
