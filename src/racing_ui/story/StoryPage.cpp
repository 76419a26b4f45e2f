/*
 * Fills a hub page with story covers and swaps that grid for a playing comic and back. Opening the
 * page rebuilds the grid; a tap then starts the comic or, for a locked story, raises a notice
 * naming its era. Whether comic_ is set decides where the header button leads.
 */
#include "racing_ui/story/StoryPage.h"

#include "racing/garage/Era.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "racing_ui/story/Thumbnail.h"

namespace rz::racing {

StoryPage::StoryPage(Hub& hub) : Page(hub) {
    title_ = addHeader("", [this] { comic_ ? BacktoSelectStory() : this->hub.MainMenu(); });
    title_->parent()->layout.size.x = 620;
    storyContainer = addGrid(*this, centered({0, -52}, {}), 4, thumbnailSize, {20, 24});
    popupStory = addNotice(*this, "popupStory", "Masih Terkunci", "prop/locked", "");
    popupStory->addChoice({"Oke", "ui/icon/check"}).answersBack = true;
}

void StoryPage::opened() {
    hub.showroom->showScenery("garage", true);
    storyContainer->node().destroyChildren();
    firstFocus = {};
    for (const Story& story : allStories()) {
        Button& thumbnail = addStory(story);
        if (!firstFocus) firstFocus = thumbnail;
    }
    BacktoSelectStory();
}

Button& StoryPage::addStory(const Story& story) {
    // The handler keeps a reference to the story, so the list behind allStories() must outlive the
    // thumbnails.
    Button& thumbnail = addThumbnail(*storyContainer, story, [this, &story] { SelectStory(story); });
    const Era* era = findEra(story.needs);
    // A story whose needs match no known era counts as open.
    if (!era || store().*era->unlocked) return thumbnail;
    thumbnail.plate->grey = true;
    thumbnail.add<PictureBox>("lock", centered({0, 34}, {96, 96}), "prop/locked");
    thumbnail.sound = "sound/locked";
    thumbnail.onClick = [this, era] { PopUpLockedStory(era->title + " Era"); };
    return thumbnail;
}

void StoryPage::SelectStory(const Story& story) {
    storyContainer->hide();
    title_->setText(story.title);
    comic_ = add<Comic>("story", fill(), story, [this] { BacktoSelectStory(); });
}

void StoryPage::BacktoSelectStory() {
    // opened() also comes through here with no comic playing, hence the check. The exchange
    // empties comic_ before its node is destroyed.
    if (comic_) std::exchange(comic_, {})->node().destroy();
    title_->setText("Cerita Vrumbo");
    storyContainer->show();
}

void StoryPage::PopUpLockedStory(const std::string& era) {
    popupStory->text->setText("Kamu harus unlock {}\nuntuk membuka cerita ini", era);
    popupStory->show();
}

}  // namespace rz::racing
