/*
 * Builds the panels and pop-ups of the start scene and binds their controls to the
 * RegisterManager, which in turn opens panels and fills in warnings here. Exactly one of the four
 * panels shows at a time, while pop-ups come and go independently of them. The callbacks that use
 * the manager hold it by reference, so it must live as long as they can be called.
 */
#include "shell/start/StartScreen.h"

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "shell/backend/Addresses.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/SceneNames.h"
#include "shell/start/RegisterManager.h"
#include "shell/start/Scenery.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz {

// The order matters: the development buttons are placed on `worldChoice`, and openScene touches
// all four panels, so both need addPanels to have run.
StartScreen::StartScreen(RegisterManager& manager) {
    addValley(*this);
    addPanels(manager);
    addNewInstall(manager);
    addAccountPopups(manager);
    if (RegisterManager::DebugMode()) addDevelopmentButtons(manager);
    loadingGO = add<Waiting>("Loading", fill(), "Tunggu sebentar...");
    openScene(Panel::Title);
}

void StartScreen::addPanels(RegisterManager& manager) {
    // `quit_` is not made until addAccountPopups. Capturing `this` means it is looked up at the
    // tap, not here.
    const auto askToQuit = [this] { quit_->show(); };

    // Every way that ends without the family being in comes back here, so its button begins again.
    title_ = addGroup("Title");
    addTitleArt(*title_);
    addBackButton(*title_, askToQuit);
    sway(addButton(*title_, centered({0, -200}, {300, 104}), {"Mulai", "ui/icon/play", palette::pink},
                   [&manager] { manager.begin(); }),
         {.pulse = 0.03f, .period = 1.4f});

    parentPanel = add<ParentPanel>("ParentPanel", fill());
    parentPanel->next->onClick = [&manager] { manager.RegisterParentName(); };
    // Undoes what DaftarBaru did: the title returns with the choice of register, log in or guest
    // over it.
    parentPanel->back->onClick = [this] {
        openScene(Panel::Title);
        instalBaru->show();
    };

    childForm = add<ChildForm>("ChildForm", fill());
    childForm->submit->onClick = [&manager] { manager.RegisterChild(); };
    childForm->back->onClick = [this] { openScene(Panel::ParentName); };

    worldChoice = add<WorldChoice>("WorldChoice", fill());
    worldChoice->back->onClick = askToQuit;
    worldChoice->googleBtn->onClick = [&manager] { manager.UpgradeAcc(); };
    // The card calls onComplete whenever it finds its content complete, without waiting for a tap.
    // Entering the world is left to onEnter, which the card calls on a tap once its lock is gone.
    worldChoice->racing->onComplete = [&manager] { manager.DownloadGameQV(); };
    worldChoice->castle->onComplete = [&manager] { manager.DownloadGamePrincess(); };
    worldChoice->racing->onEnter = [] { ChangeScene::instance->ClickAsync(std::string(hubScene)); };
    worldChoice->castle->onEnter = [] { scenes().load(castleEntryScene); };
}

void StartScreen::addNewInstall(RegisterManager& manager) {
    instalBaru = addPopup(*this, "NewInstall", "Selamat Datang!", {820, 570});
    Widget& panel = instalBaru->panel();
    sway(addPicture(panel, at(Anchor::Top, {0, -50}, {420, 216}), "start/logo"), {.bob = 3});
    addLabel(panel, band(Anchor::Top, -270, 44, 40), "Ayo bermain bersama Ayah dan Bunda!", inkText(30));
    // Three tiles of 228 and two gaps of 22 take 728 of the panel's 820 units, so 92 are left for
    // both margins together.
    Grid& ways = addGrid(panel, at(Anchor::Bottom, {0, 40}, {}), 3, {228, 196}, {22, 0});
    addTileButton(ways, {}, {"Daftar baru", "prop/memo", palette::green}, [&manager] { manager.DaftarBaru(); });
    addTileButton(ways, {}, {"Masuk", "prop/key", palette::blue}, [&manager] { manager.RegisterGoogle(); });
    addTileButton(ways, {}, {"Tamu", "prop/teddy-bear", palette::purple}, [&manager] { manager.Guest(); });
    instalBaru->addCloseButton();
}

void StartScreen::addAccountPopups(RegisterManager& manager) {
    pilihanGoogle = addNotice(*this, "SignInChoice", "Simpan di Awan?", "prop/sun-behind-cloud",
                              "Hubungkan akun game supaya peliharaan dan mobilmu tetap aman saat berganti HP.");
    // Guests and families waiting to register see this same pop-up. Lewati tells them apart by
    // `isRegister_`.
    pilihanGoogle->addChoice({"Lewati", "ui/icon/next", theme().secondary}, [&manager] { manager.Lewati(); });
    pilihanGoogle->addChoice({"Hubungkan", "prop/video-game"}, [&manager] { manager.RegisterGoogle(); });
    pilihanGoogle->addCloseButton();

    popupversion = addNotice(*this, "Update", "Ada Versi Baru!", "prop/rocket",
                             "Perbarui Radezir Rizu Dovu ke versi terbaru untuk terus bermain.");
    // This notice has no cross, so the choice that declines is the one marked with `answersBack`.
    // The quit notice below follows the same rule.
    popupversion->addChoice({"Nanti", "prop/alarm-clock", theme().secondary}, [&manager] { manager.Nanti(); })
        .answersBack = true;
    popupversion->addChoice({"Perbarui", "ui/icon/download"}, RegisterManager::DownloadPlayStore);

    warningPopup_ = addNotice(*this, "Warning", "Aduh!", "prop/satellite-antenna", "");
    // The stored function is moved out before it runs. A retry that fails at once and calls
    // showWarning can thus store its successor without replacing the function still running.
    retryButton_ = warningPopup_->addChoice({"Coba lagi", "ui/icon/retry"}, [this] { std::exchange(retry_, {})(); });
    warningPopup_->addCloseButton();

    quit_ = addNotice(*this, "Quit", "Sudah Selesai?", "prop/waving-hand", "Mau keluar dari permainan sekarang?");
    quit_->addChoice({"Keluar", "prop/door", palette::red}, [] { ChangeScene::instance->QuitGame(); });
    quit_->addChoice({"Main lagi", "ui/icon/play"}).answersBack = true;
}

void StartScreen::addDevelopmentButtons(RegisterManager& manager) {
    // As children of the world choice, these buttons show only while that panel does.
    Grid& column = addGrid(*worldChoice, at(Anchor::TopRight, {-12, -12}, {}), 1, {96, 96}, {0, 8});
    addTileButton(column, {}, {"Dev login", "prop/key"}, [&manager] { manager.run(manager.debugLogin()); });
    addTileButton(column, {}, {"Dev name", "prop/memo"}, [&manager] { manager.run(manager.CheckParentUname()); });
    addTileButton(column, {}, {"Dev time", "prop/alarm-clock"}, [&manager] { manager.run(manager.logWebTime()); });
    addTileButton(column, {}, {"Dev world", "prop/world-map"}, [&manager] { manager.downloadGame(); });
    // The grid was added after the referral pop-ups and would otherwise lie over them.
    worldChoice->referrals->node().bringToFront();
}

// Each panel is compared with the one asked for, so the others are hidden in the same call. A new
// Panel value needs its own line here. Pop-ups are left alone, which is why DaftarBaru hides
// `instalBaru` itself.
void StartScreen::openScene(Panel panel) {
    title_->show(panel == Panel::Title);
    parentPanel->show(panel == Panel::ParentName);
    childForm->show(panel == Panel::ChildForm);
    worldChoice->show(panel == Panel::WorldChoice);
}

void StartScreen::showStatus(std::string text, PictureRef picture, ButtonLook look, std::function<void()> onward) {
    // Picture and button differ from call to call, so the notice is built anew each time. Removing
    // the old one keeps a second status from piling up on the first.
    if (popUpStatusServer_) popUpStatusServer_->node().destroy();
    popUpStatusServer_ = addNotice(*this, "ServerStatus", "Kabar dari Server", std::move(picture), std::move(text));
    Button& way = popUpStatusServer_->addChoice(std::move(look), std::move(onward));
    // The single button is the only way on, so it has to answer back as well.
    way.answersBack = true;
    popUpStatusServer_->show();
    ui().focus.select(&way);
}

void StartScreen::showWarning(std::string text, std::function<void()> retry) {
    // One pop-up serves all warnings and keeps only the latest retry: a second warning replaces
    // both the text and the action of the first.
    retry_ = std::move(retry);
    warningPopup_->text->setText(std::move(text));
    warningPopup_->show();
    // Trying again is the way on; the cross that gives up is a step away.
    ui().focus.select(retryButton_.get());
}

}  // namespace rz
