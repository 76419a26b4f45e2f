/*
 * Carries the choices stored by the kit's menu into the setup of a race, and lists the pages that
 * follow it. A time trial goes from congratulation to name entry, and any other mode from the
 * result to the next track. The buttons hold page numbers, so the pages can lead to each other in
 * a circle.
 */
#include "racing_ui/kit/KitRace.h"

#include "engine/storage/Settings.h"
#include "racing/championship/championshipM.h"
#include "racing_ui/display/TrackPages.h"
#include "racing_ui/kit/GameMode.h"
#include "racing_ui/kit/LoadAScene.h"
#include "racing_ui/kit/MenuTransition.h"
#include "racing_ui/kit/finish/LeaderboardSystem.h"
#include "racing_ui/kit/finish/TimeResult.h"

namespace rz::racing {

// Only the kit's menu makes the manager, and its way to the hub drops it.
bool cameFromKit() { return bool(championshipM::instance); }

RaceSetup withKitChoices(RaceSetup race) {
    if (!cameFromKit()) return race;
    // The second player's car is stored under the number 1. It is set even when split screen is
    // off and race.humans stays as it came in.
    if (howManyPlayers() == 2) race.secondCar = findCar(prefs().getText("Player_1_Car"));
    if (settings().isOn("kit.split_screen")) race.humans = howManyPlayers();
    race.online = gameModeIs(mode::online);
    race.splitScreenVertical = !settings().isOn("kit.stacked_views");
    const championshipM& manager = *championshipM::instance;
    // Once the championship has ended no track is current, so the difficulty that came in is kept.
    if (gameModeIs(mode::championship) && !manager.hasEnded())
        race.difficulty = manager.running().AI_Difficulty.at(manager.currentTrackInTheList);
    return race;
}

int addKitFinishPages(Menu_Manager& pages, LoadAScene& loading) {
    const auto toMenu = [&loading] { loading.VKT_LoadMenuScene(); };
    if (gameModeIs(mode::timeTrial)) {
        // The name entry page does not exist yet here. That works because wayTo keeps only its
        // number and looks the page up when the button is pressed.
        pages.addPage<Congratulation>(track_page::congratulation, "Congratulation", pages.wayTo(track_page::nameEntry),
                                      toMenu);
        pages.addPage<LeaderboardSystem>(track_page::nameEntry, "LeaderboardSystem",
                                         pages.wayTo(track_page::congratulation), toMenu);
        return track_page::congratulation;
    }
    pages.addPage<TimeResult>(track_page::result, "Result_Championship", loading, pages.wayTo(track_page::nextTrack));
    pages.addPage<MenuTransition>(track_page::nextTrack, "MenuTransition", loading, pages.wayTo(track_page::result));
    return track_page::result;
}

}  // namespace rz::racing
