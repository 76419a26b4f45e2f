#pragma once

#include "shell/backend/Request.h"
#include "shell/start/StartScreen.h"

namespace rz {

/// The start scene's account manager. It takes a family from the first frame to the world choice, and is the only
/// writer of `loginState()`.
///
/// RegisterManager.cpp holds the start-up, Login.cpp the ways back into an account, Registration.cpp the way into a
/// new one, and Development.cpp what only developers use.
class RegisterManager : public Component {
public:
    explicit RegisterManager(Widget& canvas);

    /// Skips the account altogether: a setting for development.
    static bool DebugMode();

    // --- The controls of the start screen
    void begin() { run(GetStatusServer()); }
    void DaftarBaru();
    void RegisterGoogle();
    void Guest();
    void Lewati();
    void LoginFunction() { run(Login()); }
    void UpgradeAcc() { run(UpgradeAccount()); }
    void RegisterParentName();
    void RegisterChild();
    static void DownloadPlayStore();
    void Nanti() { screen_->popupversion->hide(); }
    void DownloadGameQV() { run(enableWorld(screen_->worldChoice->racing, &RegisteredClass::QVDownloaded)); }
    void DownloadGamePrincess() {
        run(enableWorld(screen_->worldChoice->castle, &RegisteredClass::PrincessDownloaded));
    }

    // --- For development
    /// Opens the racing world to a boy, and the castle to a girl.
    void downloadGame() { screen_->childForm->GameLaki() ? DownloadGameQV() : DownloadGamePrincess(); }
    Routine CheckParentUname();
    /// Logs in as the account named in the settings, and announces the families it has newly invited.
    Routine debugLogin();
    Routine logWebTime();

private:
    using Panel = StartScreen::Panel;
    static constexpr const char* connecting = "MENGHUBUNGKAN KE SERVER";
    static constexpr const char* noInternet = "TIDAK TERHUBUNG KE INTERNET";
    static constexpr const char* noDatabase = "TIDAK TERHUBUNG KE DATABASE";

    void start() override;
    Routine GetStatusServer();
    Routine GetBanner();
    Routine GetOnlineTime();
    void StartGame();
    void startWithoutAccount();
    Routine RegisterLoadData();
    void initializeGameSetting();
    void openWorldChoice(const std::string& name);
    Routine enableWorld(Ref<WorldButton> button, bool RegisteredClass::*downloaded);

    /// Awaits something behind the loading overlay.
    template <class T>
    Task<T> waitFor(Task<T> task) {
        screen_->loadingGO->show();
        T result = co_await task;
        screen_->loadingGO->hide();
        co_return result;
    }
    template <class T>
    Task<T> waitFor(Future<T> future) {
        return waitFor(future.operator co_await());
    }

    Routine Login();
    Routine welcomeBack(JsonRespon reply);
    Task<bool> fetchSavesOrWarn();
    Routine CheckSaveGoogle();
    Routine UpgradeAccount();
    void warnOfLogin(std::function<void()> retry);

    Routine RegisterDatabase();
    Routine welcome(JsonRespon reply);
    void refuseRegistration(const backend::Reply& reply);
    Routine PostScore(backend::Request request);

    Ref<StartScreen> screen_;
    bool pilihUlangProvinsi_ = false;  ///< the child form is open only to choose a province
    bool isRegister_ = false;          ///< the record holds a family that is ready to be registered
};

}  // namespace rz
