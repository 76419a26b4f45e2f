/*
 * Brings a family back into its account, by its stored name or through Google, and sends it to the
 * forms when something is missing. Login() branches on the text of the backend's reply, and
 * welcomeBack() then reads the record in loginState() to choose the next scene. CheckSaveGoogle()
 * and UpgradeAccount() put the cloud's record there first and then hand over to Login(). The waits
 * for the network go through waitFor(), which covers the screen meanwhile.
 */
#include "shell/account/AccountRecord.h"
#include "shell/account/LoginState.h"
#include "shell/cloud/GooglePlayManager.h"
#include "shell/notices/AnalyticsEvents.h"
#include "shell/start/RegisterManager.h"

namespace rz {
namespace {

GooglePlayManager& gateway() { return *GooglePlayManager::Instance; }
std::string parentName() { return loginState().DataRegister.ParentUserName.value_or(""); }

/// A cloud document without a parent name says nothing about the account.
void takeCloudRecord() {
    const RegisteredClass& cloud = gateway().userDetailInformation.registered_data;
    // Replaces the whole record, not just the name.
    if (!cloud.ParentUserName.value_or("").empty()) loginState().DataRegister = cloud;
}

}  // namespace

Routine RegisterManager::Login() {
    log::debug("login {}", loginState().skipGoogle);
    const backend::Reply reply = co_await waitFor(backend::login(parentName(), account::identity()).send());
    // The reply itself is logged, without its keys, where every exchange is.
    log::debug("login Respon");
    if (reply.networkError()) log::warning("ERROR LOGIN");

    // A reply that says "Welcome back" but cannot be read as JsonRespon falls through to the tests
    // after it, and ends in the warning if none of them match.
    if (reply.says("Please update latest version"))
        screen_->popupversion->show();
    else if (const auto sign = reply.says("Welcome back") ? reply.as<JsonRespon>() : std::nullopt)
        co_await welcomeBack(*sign);
    else if (reply.says("Invalid credentials"))
        co_await RegisterDatabase();
    else
        warnOfLogin([this] { LoginFunction(); });
}

// The reply is taken by value, so it stays alive in the coroutine across the awaits below.
Routine RegisterManager::welcomeBack(JsonRespon reply) {
    loginState().sign = reply;
    account::adoptIdentity(reply.data);
    const RegisteredClass& record = loginState().DataRegister;
    log::debug("{}", record.provinsi);

    // Without a child's name the registration is unfinished: a known parent name leads to the
    // child form, and with neither name the family registers or is sent back to the title.
    if (record.ChildUserName.empty()) {
        if (!parentName().empty()) co_return screen_->openScene(Panel::ChildForm);
        if (contains(reply.message, "Invalid credentials")) {
            log::debug("l1");
            co_return co_await RegisterDatabase();
        }
        screen_->openScene(Panel::Title);
        screen_->instalBaru->show();
    } else if (record.provinsi.empty()) {
        pilihUlangProvinsi_ = true;
        // Fills the form from the record before it is opened, so that only the province is left to
        // choose.
        screen_->childForm->IsiProvinsi(record);
        screen_->openScene(Panel::ChildForm);
    } else if (co_await fetchSavesOrWarn()) {
        // Reached only when the saves have arrived; otherwise fetchSavesOrWarn() has already
        // returned to the title with a warning.
        initializeGameSetting();
        openWorldChoice(record.ChildUserName);
        log::debug("ref {} skipgoogle {}", reply.data.referral_code, loginState().skipGoogle);
        if (!loginState().skipGoogle && !reply.data.referral_code.empty())
            log::debug("ref 2 {}", reply.data.referral_code);
        AnalyticsEvents::SendLoginEvent();
        account::SaveData();
    }
}

Task<bool> RegisterManager::fetchSavesOrWarn() {
    if (co_await waitFor(account::fetchSaves())) co_return true;
    loginState().sign.reset();
    // GetStatusServer() and StartGame() skip the login while this is set, so it is cleared along
    // with the reply that welcomeBack() stored.
    loginState().login = false;
    screen_->openScene(Panel::Title);
    warnOfLogin([this] { LoginFunction(); });
    co_return false;
}

void RegisterManager::RegisterGoogle() { run(CheckSaveGoogle()); }

Routine RegisterManager::CheckSaveGoogle() {
    // Without a sign-in the routine ends before it changes the login state or the screen.
    if (!co_await waitFor(gateway().LoginGoogle())) co_return;
    account::setSkipGoogle(false);
    loginState().login = false;
    screen_->worldChoice->googleBtn->hide();
    screen_->instalBaru->hide();
    if (screen_->worldChoice->shown()) screen_->openScene(Panel::Title);

    log::debug("check2");
    const CloudLoad result = co_await waitFor(gateway().load());
    log::debug("check2a");
    // A failed load is kept apart from an absent save; taken for one, it would send a family with
    // an account on to register.
    if (result == CloudLoad::Failed) {
        warnOfLogin([this] { RegisterGoogle(); });
    } else if (result == CloudLoad::Found) {
        takeCloudRecord();
        co_await Login();
    } else if (isRegister_) {
        co_await RegisterDatabase();
    } else {
        screen_->openScene(Panel::ParentName);
    }
}

Routine RegisterManager::UpgradeAccount() {
    // Captures only this, because the warning may call it after the routine has ended.
    const auto retry = [this] { UpgradeAcc(); };
    log::debug("upgrade");
    if (!co_await waitFor(gateway().LoginGoogle())) co_return;
    log::debug("berhasil");
    const CloudLoad result = co_await waitFor(gateway().load());
    log::debug("berhasil2 {}", gateway().saveGoogle);
    // Leaves before the guest setting and the Google button change, so a retry starts from the
    // same place.
    if (result == CloudLoad::Failed) co_return warnOfLogin(retry);

    account::setSkipGoogle(false);
    screen_->worldChoice->googleBtn->hide();
    if (result == CloudLoad::Found) {
        log::debug("login");
        // An account found in the cloud takes precedence over the guest's record, and is written
        // out before the login that uses it.
        takeCloudRecord();
        account::SaveData();
        co_return co_await Login();
    }
    log::debug("registerUpgrade");

    // Needs the identity to be present, so it comes after the sign-in.
    const backend::Reply reply = co_await waitFor(backend::upgrade(parentName(), *account::identity()).send());
    if (reply.networkError()) log::warning("ERROR LOGIN");
    // A name that already exists is no reason to stop: it goes on to Login() without saving first.
    // Other refusals end in a warning.
    if (reply.says("Successfully register"))
        account::SaveData();
    else if (!reply.says("Username was exists"))
        co_return screen_->showWarning(reply.networkError() ? noInternet : noDatabase, retry);
    co_await Login();
}

void RegisterManager::warnOfLogin(std::function<void()> retry) {
    screen_->showWarning("Kami belum bisa membuka akunmu. Periksa koneksi internet, lalu coba lagi ya.",
                         std::move(retry));
}

}  // namespace rz
