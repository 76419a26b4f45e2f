/*
 * Takes a family from the first frame to the world choice. start() runs the status check, which
 * leads to StartGame() directly or after a button is pressed. StartGame() then goes one of three
 * ways: without an account, on with a login already made, or through the account file and Login().
 * The banner and the server's time are fetched by routines of their own, so the main path does not
 * wait for them. What has to outlast the scene is kept in loginState().
 */
#include "shell/start/RegisterManager.h"

#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "records/SaveFiles.h"
#include "records/replies/Replies.h"
#include "shell/account/AccountRecord.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Addresses.h"
#include "shell/backend/Fetch.h"
#include "shell/bus/TvNotificationCenter.h"
#include "shell/cloud/GooglePlayManager.h"
#include "shell/content/Assetbundle.h"
#include "shell/notices/MobileNotif.h"

namespace rz {

// screen_ is still unset while StartScreen is being built, so that constructor may keep the
// reference to the manager but must not call methods that use screen_.
RegisterManager::RegisterManager(Widget& canvas) : screen_(canvas.add<StartScreen>("StartScreen", fill(), *this)) {}

bool RegisterManager::DebugMode() { return settings().isOn("development.debug_mode"); }

void RegisterManager::start() {
    log::debug("start");
    begin();
    // exchange sets the flag and returns its old value, so the first start fetches the banner and
    // later ones skip it, even if that fetch brought nothing.
    if (!std::exchange(loginState().isBanner, true)) run(GetBanner());
}

Routine RegisterManager::GetStatusServer() {
    log::debug("getstatus");
    // A family that has already logged in skips the status check and its messages.
    if (loginState().login) co_return StartGame();

    const auto status = (co_await waitFor(backend::fetchStatus())).as<ServerStat>();
    // Without a readable status the game does not go on: the button runs the whole check again.
    if (!status) {
        screen_->showStatus("Tidak terhubung ke server. periksa koneksi internetmu", "prop/satellite-antenna",
                            {"Coba lagi", "ui/icon/retry"}, [this] { begin(); });
    } else if (status->status == "true" && status->is_show == "true") {
        // Here the game starts only when the button is pressed, unlike the maintenance message
        // below, which follows StartGame().
        screen_->showStatus(status->message, "prop/megaphone", {"Lanjut", "ui/icon/next"}, [this] { StartGame(); });
    } else {
        StartGame();
        if (status->status == "false")
            screen_->showStatus("Hi, mohon maaf Game Radezir Rizu Dovu saat ini sedang dalam masa maintenance.",
                                "prop/hammer-and-wrench", {"Mengerti", "ui/icon/check"}, {});
    }
}

Routine RegisterManager::GetBanner() {
    log::debug("getBanner");
    if (const PictureRef banner = co_await backend::fetchPicture(address::banner("Kejutan Referral Wendle.png")))
        screen_->worldChoice->showBanner(banner);
}

Routine RegisterManager::GetOnlineTime() {
    const auto time = co_await backend::fetchServerTime();
    // Without an answer, currentDate keeps the value it had.
    if (!time) co_return;
    loginState().currentDate = *time;
    log::info("Time on the server is now: {}", time->format(backend::serverTimePattern));
}

void RegisterManager::StartGame() {
    // Read before the branches, because both RegisterLoadData() and openWorldChoice() decide by
    // it.
    loginState().skipGoogle = account::storedSkipGoogle();
    application().keepScreenAwake();
    if (DebugMode()) {
        startWithoutAccount();
    } else if (loginState().login) {
        log::debug("login");
        // The record in memory is the current one; the cloud's is empty for a family without an e-mail address.
        initializeGameSetting();
        openWorldChoice(loginState().DataRegister.ParentUserName.value_or(""));
    } else {
        run(RegisterLoadData());
    }
    run(GetOnlineTime());
}

void RegisterManager::startWithoutAccount() {
    log::debug("START!");
    // A complete world saves the record, which must not replace a real account with an empty one.
    loginState().DataRegister = loadAccountFile().value_or(RegisteredClass{});
    openWorldChoice("");
    // Asks for the content directly, since initializeGameSetting() would also claim the saves and
    // set the reminder.
    bus().PostNotification(TvMessageCenter::AA_STARTINITIALIZE, this, ContentRequest::setUp);
}

Routine RegisterManager::RegisterLoadData() {
    log::debug("RegisterLoadData");
    const auto file = loadAccountFile();
    if (!file) log::debug("Save Data Didn't Exist");
    loginState().DataRegister = file.value_or(RegisteredClass{});
    // Tests for an absent name, not an empty one. A missing file leaves a blank record, which ends
    // here with the prompt for a new family.
    if (!loginState().DataRegister.ParentUserName) co_return screen_->instalBaru->show();
    log::debug("parentuname");

    if (!loginState().skipGoogle) {
        // A guest goes straight to Login(); others must sign in to Google first, and the routine
        // stops if they do not.
        if (!co_await waitFor(GooglePlayManager::Instance->LoginGoogle())) co_return;
        account::setSkipGoogle(false);
    }
    co_await Login();
}

void RegisterManager::initializeGameSetting() {
    account::claimSaves();
    // The stored flag limits the change of reminders to the first time through, however often the
    // family logs in.
    if (prefs().getInt("register") == 0) {
        prefs().setInt("register", 1);
        // Comes before the new reminder is set, so that the cancelling cannot take that one away
        // too.
        MobileNotif::instance->CancelNotification();
        MobileNotif::instance->ReminderNotificationRegistered();
    }
    log::debug("downloaded");
    bus().PostNotification(TvMessageCenter::AA_STARTINITIALIZE, this, ContentRequest::setUp);
}

void RegisterManager::openWorldChoice(const std::string& name) {
    const std::string& code = loginState().account().referral_code;
    // A guest sees the Google button instead of a code: with skipGoogle set, the code shown is
    // empty even if the account has one.
    const bool hasCode = !loginState().skipGoogle && !code.empty();
    WorldChoice& choice = *screen_->worldChoice;
    choice.greet(name);
    choice.showReferralCode(hasCode ? code : "");
    choice.googleBtn->show(loginState().skipGoogle);
    screen_->parentPanel->warning->setText("");
    screen_->openScene(Panel::WorldChoice);
    // From here on, a return to this scene leads straight back to the world choice, and
    // enableWorld() may save the record.
    loginState().login = true;
}

// The member pointer names the flag to set, so one routine serves both worlds: DownloadGameQV()
// passes the racing button with QVDownloaded.
Routine RegisterManager::enableWorld(Ref<WorldButton> button, bool RegisteredClass::*downloaded) {
    co_await endOfFrame();
    button->unlock();
    loginState().DataRegister.*downloaded = true;
    // Not while a guest is halfway through the forms: that record belongs to no account yet.
    if (loginState().login && screen_->worldChoice->shown()) account::SaveData();
}

void RegisterManager::DownloadPlayStore() {
    log::debug("downloadPlaystore");
    application().openLink(address::storePage());
}

}  // namespace rz
