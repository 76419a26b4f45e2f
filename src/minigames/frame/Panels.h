#pragma once

#include "widgets/Button.h"
#include "widgets/Popup.h"

// The pop-ups of the farm and the kitchen, which play without a pet and never stop the game's time.

namespace rz::minigames {

/// Lets a pop-up drop out of sight and then hides it. One that is already on its way is left alone.
void closePanel(Popup& popup, float duration);

/// A break: the princess beside something of the game, and a column of choices.
class BreakPanel : public Popup {
public:
    /// Its first choice, which Escape presses too, calls `onResume`.
    BreakPanel(PictureRef picture, std::function<void()> onResume);

    Button& addRow(ButtonLook look, std::function<void()> onClick);

private:
    Ref<Grid> rows_;
};

/// The princess whom the child chose to play with.
std::string princessPicture(std::string_view pose);

}  // namespace rz::minigames
