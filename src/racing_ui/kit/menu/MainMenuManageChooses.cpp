/*
 * Builds the home page and the mode page, two steps in which the player's choices are gathered
 * before a race. The home cards store the number of players and the mode cards the game mode, both
 * through global setters that later pages read back. The online card leaves this path and loads
 * its scene directly.
 */
#include "racing_ui/kit/menu/MainMenuManageChooses.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "racing/championship/championshipM.h"
#include "racing/flow/SceneNames.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/kit/GameMode.h"
#include "racing_ui/kit/menu/KitMenu.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

Button& addChoiceCard(Grid& row, const ButtonLook& look, std::string motto, std::function<void()> onClick) {
    Button& card = addCardButton(row, centered({}, row.cell), look, std::move(onClick));
    addLabel(card, band(Anchor::Bottom, 26, 42, 30), std::move(motto), outlinedText(24).onOneLine());
    return card;
}

void F_QuitGame() { application().quit(); }

}  // namespace

KitHome::KitHome(KitMenu& menu) {
    addBackButton(*this, [] {
        // For as long as it exists, races count as the kit's and earn nothing.
        if (championshipM::instance) championshipM::instance->node().destroy();
        // The volume set in the kit would otherwise go on in the hub, where the player could not
        // change it back.
        audio().listenerVolume = 1;  // only the kit has a control for it
        UIScript::instance->leaveFor(std::string(hubScene));
    });
    sway(addPicture(*this, centered({0, 254}, {570, 190}), "racing/kit/logo"), {.bob = 3});
    // Makes the click handler for a number of players. The handler copies that number, because it
    // runs long after this constructor has returned, but refers to the menu, which has to outlive
    // the page.
    const auto Choose_Solo_Or_Multi = [&menu](int players) {
        return [&menu, players] {
            // Arcade is set as a starting value, so that no mode from an earlier visit lingers
            // until the next page sets the chosen one.
            setGameMode(mode::arcade);
            setHowManyPlayers(players);
            menu.GoToOtherPageWithHisNumber(menu_page::modes);
        };
    };
    Grid& row = addGrid(*this, centered({0, -32}, {}), Grid::oneRow, {310, 360}, {34, 0});
    firstFocus = addChoiceCard(row, {"1 Pemain", "garage/kilat/portrait", palette::orange}, "Lawan tiga pembalap",
                               Choose_Solo_Or_Multi(1));
    addChoiceCard(row, {"2 Pemain", "racing/kit/duo", palette::green}, "Pilih mobil berdua", Choose_Solo_Or_Multi(2));
    // Neither the mode nor the number of players is set on this way.
    const auto VKT_PressButtonOnlineMultiplayer = [&menu] { menu.loading().VKT_LoadAScene("VKT_Lobby"); };
    addChoiceCard(row, {"Online", "racing/kit/online", palette::purple}, "Arena dunia",
                  VKT_PressButtonOnlineMultiplayer);

    Grid& tools = addGrid(*this, centered({0, -290}, {}), Grid::oneRow, {290, 84}, {30, 0});
    const Layout tool = centered({}, tools.cell);
    addButton(tools, tool, {"Pengaturan", "prop/gear", palette::blue}, menu.wayTo(menu_page::settings));
    addButton(tools, tool, {"Kontrol", "prop/video-game", palette::blue}, menu.wayTo(menu_page::inputs));
    addButton(tools, tool, {"Keluar", "prop/waving-hand", palette::red}, F_QuitGame);
}

MainMenuManageChooses::MainMenuManageChooses(KitMenu& menu) {
    addHeader("Pilih Mode", menu.wayTo(menu_page::home));
    // The handler keeps only a view of the mode's name, so the text must outlive the page. The
    // constants passed below do.
    const auto Choose_GameMode = [&menu](std::string_view newMode) {
        return [&menu, newMode] {
            log::info("{}", newMode);
            setGameMode(newMode);
            menu.GoToOtherPageWithHisNumber(menu_page::cars);
        };
    };
    Grid& row = addGrid(*this, centered({0, -36}, {}), Grid::oneRow, {360, 420}, {36, 0});
    firstFocus = addChoiceCard(row, {"Arcade", "racing/kit/arcade", palette::orange}, "Satu balapan seru",
                               Choose_GameMode(mode::arcade));
    button_Trial = addChoiceCard(row, {"Time Trial", "racing/kit/time-trial", palette::sky}, "Kejar waktu terbaik",
                                 Choose_GameMode(mode::timeTrial));
    addChoiceCard(row, {"Kejuaraan", "racing/kit/championship", palette::purple}, "Rebut pialanya",
                  Choose_GameMode(mode::championship));
}

void MainMenuManageChooses::onEnable() {
    // Checked on each visit and not in the constructor, since the player can go back and change
    // the number of players. Time trial is offered to one player only.
    button_Trial->show(howManyPlayers() == 1);
    KitPage::onEnable();
}

}  // namespace rz::racing
