#pragma once

#include "racing_ui/hub/Page.h"
#include "racing_ui/story/Comic.h"
#include "widgets/Popup.h"

namespace rz::racing {

/// The gallery of stories, most of which open with an era.
class StoryPage : public Page {
public:
    explicit StoryPage(Hub& hub);

private:
    void opened() override;
    Button& addStory(const Story& story);
    void SelectStory(const Story& story);
    void BacktoSelectStory();
    void PopUpLockedStory(const std::string& era);

    Ref<Grid> storyContainer;
    Ref<Label> title_;
    Ref<Comic> comic_;
    Ref<Notice> popupStory;
};

}  // namespace rz::racing
