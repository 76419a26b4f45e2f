/*
 * Builds the menu's pages under their menu_page numbers and picks the one to open on. Pages get
 * either the menu itself or a ready-made way to another page, so they move about by number and do
 * not hold each other. The opening page depends on a stored flag that tells whether the player
 * comes from a track, and on the game mode.
 */
#include "racing_ui/kit/menu/KitMenu.h"

#include "racing/championship/championshipM.h"
#include "racing_ui/controls/SetupInputs.h"
#include "racing_ui/kit/GameMode.h"
#include "racing_ui/kit/MenuTransition.h"
#include "racing_ui/kit/menu/MainMenuManageChooses.h"
#include "racing_ui/kit/menu/QualitySelector.h"
#include "racing_ui/kit/menu/TrackSelection.h"
#include "racing_ui/kit/menu/UIButtons.h"
#include "racing_ui/kit/menu/v2_Championship.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {

KitMenu::KitMenu() {
    addStadium(*this);
    // The loading page is made first because MenuTransition below takes a reference to it.
    loading_ = addPage<LoadAScene>(menu_page::loading, "Loading", *this);
    addPage<KitHome>(menu_page::home, "Home", *this);
    addPage<MainMenuManageChooses>(menu_page::modes, "Modes", *this);
    addPage<TrackSelection>(menu_page::cars, "TrackSelection", *this);
    addPage<UIButtons>(menu_page::tracks, "Tracks", *this);
    addPage<v2_Championship>(menu_page::championships, "Championships", *this);
    addPage<MenuTransition>(menu_page::firstTrack, "MenuTransition", *loading_, wayTo(menu_page::championships));
    addPage<QualitySelector>(menu_page::settings, "Settings", wayTo(menu_page::home));
    addPage<SetupInputs>(menu_page::inputs, "Inputs", wayTo(menu_page::home));
}

Routine KitMenu::MainMenuInit() {
    co_await endOfFrame();
    championshipM::instance->resetProgress();
    const bool fromTrack = prefs().getInt("WeAreOnTrack") == 1;
    if (!fromTrack) log::info("Start On hub Menu");
    // Without the flag, or after an online race, the menu opens at home. With it, a championship
    // leads back to the championships, while arcade and time trial lead back to the tracks.
    GoToOtherPageWithHisNumber(!fromTrack || gameModeIs(mode::online) ? menu_page::home
                               : gameModeIs(mode::championship)       ? menu_page::championships
                                                                      : menu_page::tracks);
    // Cleared once it has been read, or the next start of the menu would also count as a return
    // from a track.
    prefs().setInt("WeAreOnTrack", 0);
}

void addStadium(Widget& parent) {
    addBackdrop(parent, "racing/kit/stadium");
    sway(addPicture(parent, centered({376, 292}, {150, 75}), "racing/kit/blimp"),
         {.bob = 8, .drift = 18, .period = 11});
    sway(addPicture(parent, centered({-400, 270}, {76, 76}), "prop/balloon"), {.bob = 18, .rock = 8, .period = 4});
    // The crowd's camera flashes.
    addTwinkle(parent, centered({0, 10}, {1500, 150}));
}

}  // namespace rz::racing
