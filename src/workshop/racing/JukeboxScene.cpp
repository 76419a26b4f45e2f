/*
 * Builds a carousel with one card per tune. A card's play button asks the menu to activate the
 * card, and the card's click handler then starts its player, updates its stars and recolours the
 * status line. When another card is clicked, the earlier one's player is deactivated. A switch in
 * the corner shows or hides the cards.
 */
#include "workshop/racing/JukeboxScene.h"

#include "racing_ui/Scenery.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/carousel/Companions.h"
#include "shell/scenes/SceneNames.h"
#include "widgets/Basics.h"
#include "widgets/Toggle.h"

namespace rz::workshop {
namespace {

using namespace Carousel;

struct Tune {
    const char *title, *clip, *icon;
    Color color;
};

constexpr Tune tunes[] = {{"Garasi", "racing/music/hub", "prop/automobile", palette::sky},
                          {"Dino", "racing/music/dino", "prop/sauropod", palette::green},
                          {"Now", "racing/music/now", "prop/ferris-wheel", palette::orange},
                          {"Future", "racing/music/future", "prop/rocket", palette::purple},
                          {"Pit Stop", "racing/music/pit-stop", "prop/wrench", palette::pink}};

void addTune(Menu& menu, const Tune& tune, UpdateTextColourOnMenuClick& status) {
    MenuItem& item = menu.addItem(tune.title);
    addPlate(item, fill(), cardPlate(tune.color));
    addPicture(item, at(Anchor::Top, {0, -16}, {120, 120}), tune.icon);
    item.add<ShowTextOnMenuCentred>("title", band(Anchor::Top, 56, 52), item, tune.title, outlinedText(40));
    auto& stars = item.add<UpdateMenuItemOnClick>("stars", centered({0, -14}, {150, 46}), tune.title, status);

    // The button does not start the player itself. It goes through the menu, so that the button
    // and the card share one path and the other cards hear of the change.
    auto& button = item.add<SubMenuItem>("Play", at(Anchor::Bottom, {0, 20}, {80, 80}), item,
                                         [&menu, &item] { menu.ActivateSelectedMenuItem(item); });
    addPlate(button, fill(), {.color = palette::navy, .corner = 100, .gloss = true});
    auto& player = button.add<CarouselAudioPlayer>("player", fill({18, 18}), tune.clip);
    // The captured names are references to objects in the scene, which outlive this call. A local
    // value used here would have to be captured by copy.
    item.OnClick = [&] {
        player.Activate();
        stars.UpdateStar();
        status.UpdateColour(item);
    };
    item.OnOtherMenuClick = [&player] { player.Deactivate(); };
}

}  // namespace

void buildJukeboxScene(Node& scene) {
    racing::UIScript& screen = racing::addRacingScreen(scene, "");
    racing::addScenery(screen, "future");
    addBackButton(screen, [&screen] { screen.leaveFor(std::string(hubScene)); });
    auto& status =
        screen.add<UpdateTextColourOnMenuClick>("status", band(Anchor::Bottom, 30, 70), "Pilih lagu", outlinedText(48));
    Menu& menu = addMenu(screen, "Tunes", band(Anchor::Center, 0, 420, 24), {.itemSize = {220, 290}});
    for (const Tune& tune : tunes) addTune(menu, tune, status);
    // Comes after the loop, since the first card must exist before the menu can start at it.
    menu.startAt(0);

    // The switch hides the cards, to hear a tune over the bare scenery; the eyes say so to one who cannot read.
    addPicture(screen, at(Anchor::TopRight, {-150, -24}, {76, 76}), "prop/eyes");
    Toggle& shown = addSwitch(screen, "Show", at(Anchor::TopRight, {-24, -24}, {116, 76}));
    // Set before the handler is attached, so that this first setting cannot call the menu.
    shown.setOn(true);
    shown.onChange = [&menu](bool on) { on ? menu.ShowMenus() : menu.HideMenus(); };
}

}  // namespace rz::workshop
