/*
 * Registers builders for the kit's three scenes and holds the title card that leads into them. The
 * card waits, then loads the menu through its own loading page. The menu's builder makes the
 * championship manager, whose presence later tells a track scene that the kit opened it. The lobby
 * is a single notice that leads back to the menu.
 */
#include "racing_ui/kit/KitScenes.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "racing/championship/championshipM.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/controls/CheckForInputs.h"
#include "racing_ui/kit/LoadAScene.h"
#include "racing_ui/kit/ManageAudio.h"
#include "racing_ui/kit/menu/KitMenu.h"
#include "widgets/Celebration.h"
#include "widgets/Popup.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr float WaitDuration = 2;

/// A title card, shown for a moment before the menu.
class InitPage : public Menu_Manager {
public:
    explicit InitPage(int menuNumber) : menuNumber_(menuNumber) {
        addStadium(*this);
        addRays(*this, centered({0, 60}, {820, 820}));
        sway(addPicture(*this, centered({0, 130}, {840, 280}), "racing/kit/logo"), {.pulse = 0.02f});
        addPicture(*this, centered({0, -140}, {640, 300}), "racing/kit/duo");
        // The loading page is added as a page of this card, because its open() asks the manager it
        // is given to go to it, and the manager finds only pages on its own list.
        loading_ = addPage<LoadAScene>(0, "Loading", *this);
    }

private:
    void awake() override {
        // This empties the whole store, so time boards, the last name and the menu's choices go
        // with it. It comes before the timer below, whose write must survive.
        if (settings().isOn("kit.forget_settings")) prefs().clear();
        // The card has no tune of its own, so that the menu's starts with the menu: the crowd greets the player.
        playSound("sound/rev");
        playSound("sound/applause");
        after(WaitDuration, [this] {
            prefs().setInt("WeAreOnTrack", 0);
            // The number is turned into a scene name first, so the menu has to be registered under
            // it by then.
            loading_->LoadASceneWithThisNumber(menuNumber_);
        });
    }

    int menuNumber_;
    Ref<LoadAScene> loading_;
};

void buildMenu(Node& scene) {
    UIScript& screen = addRacingScreen(scene, "racing/music/hub");
    // The screen has to be built before this line, since the BGM node is looked up by name and
    // used at once.
    Node& music = *scene.find("BGM");
    music.add<ManageAudio>(music.get<SoundSource>());
    // From here on cameFromKit() is true, and the races that follow take the kit's choices.
    scene.make<championshipM>("championshipManager");
    scene.make<CheckForInputs>("Check_GamepadInputs");
    screen.add<KitMenu>("Canvas_MainMenu", fill());
}

/// There is no online play; this says so, and leads back.
void buildLobby(Node& scene) {
    UIScript& screen = addRacingScreen(scene, "racing/music/hub");
    addStadium(screen);
    Notice& notice = addNotice(screen, "Closed", "Balapan Online", "prop/construction",
                               "Arena online belum dibuka. Yuk, balapan di arena yang lain dulu!");
    notice.addChoice({"Kembali", "ui/icon/back"}, [] { scenes().load(kitMenuScene); }).answersBack = true;
    notice.show();
}

}  // namespace

void addKitScenes(int firstNumber) {
    const int menuNumber = firstNumber + 1;
    // The menu's number is captured by value because the builder runs after this function has
    // returned. With a first number of 10, the card is 10, the menu 11 and the lobby 12.
    scenes().add({firstNumber, "InitPage",
                  [=](Node& scene) { addRacingScreen(scene, "").add<InitPage>("InitPage", fill(), menuNumber); }});
    scenes().add({menuNumber, std::string(kitMenuScene), buildMenu});
    scenes().add({menuNumber + 1, "VKT_Lobby", buildLobby});
}

}  // namespace rz::racing
