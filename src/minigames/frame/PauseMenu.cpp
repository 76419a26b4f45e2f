/*
 * Pauses a minigame by setting the scale of the game's time to 0, and switches between the break
 * menu and the how-to-play book. The pause button, the first choice and the book share one toggle,
 * PauseGame(), so each of them leads back into the game from a pause.
 */
#include "minigames/frame/PauseMenu.h"

#include "engine/core/Time.h"
#include "minigames/frame/ChosenPet.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz::minigames {

PauseMenu::PauseMenu(std::string_view tutorialTable) {
    const auto toggle = [this] { PauseGame(); };
    Button& pause = addBackButton(*this, toggle);
    pause.node().name = "Pause";
    pause.icon->picture = "ui/icon/pause";
    pause.focusable = false;

    menu_ = addPopup(*this, "PausePopUp", "Istirahat Dulu", {760, 500});
    Plate& panel = menu_->panel();
    Plate& bed = addPlate(panel, at(Anchor::Left, {36, -14}, {310, 380}), {.color = rgb(0x6a4bb8), .corner = 28});
    sway(addPicture(bed, at(Anchor::TopRight, {-24, -24}, {84, 84}), "prop/crescent-moon"), {.rock = 6});
    sway(addPicture(bed, at(Anchor::TopLeft, {40, -50}, {64, 64}), "prop/zzz"), {.bob = 8, .pulse = 0.1f});
    addPicture(bed, at(Anchor::Bottom, {0, -40}, {280, 220}), "prop/cloud");
    sway(addPicture(bed, centered({0, -10}, {270, 270}), chosenPet().model + "/sleep"), {.pulse = 0.02f});

    Grid& choices = addGrid(panel, at(Anchor::Right, {-36, -14}, {}), 1, {350, 86}, {0, 12});
    const Layout cell = centered({}, choices.cell);
    addButton(choices, cell, {"Lanjut Main", "ui/icon/play"}, toggle).answersBack = true;
    addButton(choices, cell, {"Cara Bermain", "prop/open-book", palette::sky}, [this] { OpenHowtoPlay(); });
    // onRetry and onLeave are read at the click, so the owner can set them after construction, but
    // must do so before a choice is pressed: calling an empty std::function throws.
    addButton(choices, cell, {"Ulangi", "ui/icon/retry", theme().secondary}, [this] { onRetry(); });
    addButton(choices, cell, {"Ke Istana", "ui/icon/home", palette::orange}, [this] { onLeave(); });

    howToPlay_ = add<TutorialBook>("TutorialPause", fill(), tutorialTable, "Main", toggle);
}

void PauseMenu::PauseGame() {
    paused_ = !paused_;
    gameTime().scale = paused_ ? 0 : 1;
    menu_->show(paused_);
    // Hidden in both directions, so resuming from the book goes straight to the game and a new
    // pause begins with the menu.
    howToPlay_->hide();
    log::debug("{}", paused_ ? "popup pauseopen" : "popup pause close");
}

void PauseMenu::onDestroy() { gameTime().scale = 1; }

// Swaps only what is visible. The game stays paused, so the next toggle resumes it.
void PauseMenu::OpenHowtoPlay() {
    menu_->hide();
    howToPlay_->show();
}

}  // namespace rz::minigames
