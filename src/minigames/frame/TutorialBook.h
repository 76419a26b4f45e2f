#pragma once

#include "widgets/Popup.h"

namespace rz::minigames {

/// How to play: pages of up to three moving pictures with a caption each, read from a table such as
/// content/castle/bath/tutorial.json. Pictures named "pet/MOOD" show the chosen pet, and "princess/POSE" the chosen
/// princess. It starts hidden, and opens on its first page each time.
class TutorialBook : public Popup {
public:
    /// The last page's button reads `finishText` and calls `onFinish`, which decides when the book goes. The cross on
    /// its corner calls `onFinish` too.
    TutorialBook(std::string_view table, std::string finishText, std::function<void()> onFinish);

    void turnTo(int page);
    /// Shrinks the book and lifts its veil, without hiding it.
    void flyAway();

private:
    void onEnable() override;

    std::vector<Ref<Widget>> pages_;
    std::vector<std::string> titles_;
    Ref<Button> previous_, next_, finish_;
    Ref<Label> pageNumber_;
    int page_ = 0;
};

}  // namespace rz::minigames
