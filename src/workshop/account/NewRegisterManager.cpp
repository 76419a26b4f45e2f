/*
 * Runs the second sign-up and login: it reads the forms, asks `ApiConfiguration`, and opens the
 * panel that fits the outcome. `start` either goes straight to the choice of world or runs
 * `LoadData`, which leads to the new-install panel or to `Login`. The record being worked on is
 * `DataRegister`, which the request functions read too, so it and `skipGoogle` must be set before
 * a request is made. `login` marks a finished login for later visits. The steps that wait for a
 * server are coroutines, with `loadingGO` shown over the wait.
 */
#include "workshop/account/NewRegisterManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "records/SaveFiles.h"
#include "shell/account/AccountRecord.h"
#include "shell/account/ChildEntry.h"
#include "shell/bus/TvNotificationCenter.h"
#include "shell/cloud/GooglePlayManager.h"
#include "shell/content/Assetbundle.h"
#include "workshop/account/ApiConfiguration.h"
#include "workshop/cloud/NewGooglePlayData.h"

namespace rz::workshop {
namespace {

namespace api = ApiConfiguration;

constexpr const char* nameTooShort = "username tidak boleh kurang dari 3 karakter";
constexpr const char* nameTaken = "USERNAME SUDAH TERDAFTAR.\n GUNAKAN USERNAME YANG BERBEDA";

GooglePlayManager& gateway() { return *GooglePlayManager::Instance; }
bool signedIn() { return gateway().loginStatus == "berhasil"; }
RegisteredClass& cloudRecord() { return gateway().userDetailInformation.registered_data; }
bool isTooShort(const std::string& name) { return characterCount(name) < ChildEntry::shortestName; }

/// The record for a later visit in the same run. A family without the cloud game service has none in the gateway.
RegisteredClass knownRecord() {
    // An empty parent name in the gateway counts as no record, and the account file is tried next.
    if (GooglePlayManager::Instance && !cloudRecord().ParentUserName.value_or("").empty()) return cloudRecord();
    return loadAccountFile().value_or(RegisteredClass{});
}

}  // namespace

NewRegisterManager::NewRegisterManager(Widget& canvas)
    : screen_(canvas.add<SecondStartScreen>("SecondStartScreen", fill(), *this)) {}

void NewRegisterManager::awake() {
    instance = this;
    // The requests send this version, so it has to be in place before `start` runs `LoadData`.
    app_version = appver;
}

void NewRegisterManager::start() {
    application().keepScreenAwake();
    skipGoogle = account::storedSkipGoogle();
    if (DebugMode) {
        log::debug("START!");
        login = true;
    } else if (login) {
        DataRegister = knownRecord();
    } else {
        run(LoadData());
        // `LoadData` picks the panel itself once the answers are in, so the common ending below
        // must not run.
        return;
    }
    initializeGameSetting();
    OpenScene(Panel::WorldChoice);
}

void NewRegisterManager::OpenScene(Panel panel) {
    // `listScene` has to keep the order of `Panel`, whose value is the index.
    for (const Ref<Widget>& other : screen_->listScene) other->hide();
    screen_->listScene[int(panel)]->show();
}

void NewRegisterManager::initializeGameSetting() {
    greet();
    bus().PostNotification(TvMessageCenter::AA_STARTINITIALIZE, this, ContentRequest::setUp);
}

void NewRegisterManager::SaveData() {
    saveAccountFile(DataRegister);
    // The local file is written in any case; the cloud copy needs a gateway and a family that has
    // not skipped it.
    if (!GooglePlayManager::Instance || skipGoogle) return;
    cloudRecord() = DataRegister;
    gateway().save();
}

Routine NewRegisterManager::LoadData() {
    const auto stored = loadAccountFile();
    if (stored)
        DataRegister = *stored;
    else
        log::debug("Save Data Didn't Exist");

    // With `skipGoogle` set, `Login` follows without asking for the sign-in at all.
    if (!stored || !stored->ParentUserName)
        OpenScene(Panel::NewInstall);
    else if (skipGoogle || co_await gateway().LoginGoogle())
        co_await Login();
}

Routine NewRegisterManager::checkParentName() {
    const std::string name = screen_->parentNameInput->text();
    if (isTooShort(name)) co_return tell(nameTooShort, Warning::ParentCheck);

    const std::string outcome = co_await behindOverlay(api::CheckParentUname(name));
    if (outcome != api::code::success)
        co_return tell(outcome == api::code::exists ? nameTaken : api::unexpected(outcome), Warning::ParentCheck);
    // Kept only once the server has found the name free. `name` was read before the wait, so
    // editing the field meanwhile changes nothing.
    DataRegister.ParentUserName = name;
    // Tells `CheckSaveGoogle` that a sign-up is under way, so an absent cloud save leads on to
    // registering and not back to the name panel.
    isRegister_ = true;
    tell("USERNAME BELUM TERDAFTAR,\n MELANJUTKAN PEDAFTARAN", Warning::ParentCheck);
    OpenScene(Panel::ChildForm);
}

void NewRegisterManager::RegisterChild() {
    const auto complaint = readChildForm();
    // With no complaint, the empty text clears the last warning.
    tell(complaint.value_or(""));
    if (complaint) return;
    if (signedIn())
        run(checkEmail());
    else
        screen_->choiceLoginGoogle->show();
}

std::optional<std::string> NewRegisterManager::readChildForm() {
    constexpr int earliestYear = 1900;
    if (isTooShort(screen_->kidsNameInput->text())) return nameTooShort;
    const auto day = parseInt(screen_->dayBirthInput->text()), month = parseInt(screen_->monthBirthInput->text()),
               year = parseInt(screen_->yearBirthInput->text());
    if (!day || !month || !year) return "tanggal tidak boleh kosong";

    DataRegister.ChildUserName = screen_->kidsNameInput->text();
    // With no toggle on, `gender` keeps what it had.
    for (const Ref<Toggle>& toggle : screen_->genderToggle)
        if (toggle->isOn()) DataRegister.gender = toggle->node().name == boyToggle ? "L" : "P";
    // Year first and unpadded: day 7, month 3 and year 2015 give "2015-3-7".
    DataRegister.birthday = fmt::format("{}-{}-{}", *year, *month, *day);

    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (within(*day, 1, 31) && within(*month, 1, 12) && within(*year, earliestYear, wallClock().now().parts().year))
        return std::nullopt;
    return "Tanggal yang dimasukkan salah";
}

Routine NewRegisterManager::checkEmail() {
    const std::string outcome = co_await behindOverlay(api::CheckEmailUser(gateway().G_info.email));
    if (outcome == api::code::success) {
        tell("EMAIL WAS NOT EXIST.. \nPROCEED TO CHECK SAVEFILE GOOGLE");
        // Started but not waited for; the registration goes ahead beside it.
        run(StartDeleteSaveFile(SaveCopy::Cloud));
        co_await RegisterUser();
    } else if (outcome == api::code::exists) {
        tell("USER TELAH TERDAFTAR MEMUAT DATA");
        co_await CheckSaveGoogle();
    } else {
        tell(api::unexpected(outcome));
    }
}

void NewRegisterManager::Lewati() {
    // Comes before the registration, which leaves out the identity only when it finds this flag
    // set.
    setSkipGoogle(true);
    login = false;
    run(RegisterUser());
    screen_->choiceLoginGoogle->hide();
    screen_->worldChoice->googleBtn->hide();
}

Routine NewRegisterManager::RegisterUser() {
    const std::string outcome = co_await behindOverlay(api::RegisterUser());
    if (outcome == api::code::success) {
        tell("BERHASIL MENDAFTAR");
        initializeGameSetting();
        SaveData();
        OpenScene(Panel::WorldChoice);
        if (skipGoogle) screen_->worldChoice->googleBtn->show();
        login = true;
    } else if (outcome == api::code::parentExists) {
        OpenScene(Panel::ParentName);
        tell(nameTaken, Warning::ParentRefused);
    } else {
        tell(outcome == api::code::childExists ? nameTaken : api::unexpected(outcome));
    }
}

Routine NewRegisterManager::CheckSaveGoogle() {
    screen_->loadingGO->show();
    screen_->choiceLoginGoogle->hide();
    if (!signedIn() && !co_await gateway().LoginGoogle()) co_return screen_->loadingGO->hide();

    // After a read that failed nothing is known of the cloud's copy, so nothing may be registered or deleted.
    const CloudLoad cloud = co_await gateway().load();
    if (cloud == CloudLoad::Found && cloudRecord().ParentUserName == "") {
        co_await RegisterUser();
    } else if (cloud == CloudLoad::Found) {
        // The cloud's record wins over the local one, and must be in `DataRegister` before
        // `Login`, which sends its parent name.
        DataRegister = cloudRecord();
        SaveData();
        co_await Login();
    } else if (cloud == CloudLoad::Absent && isRegister_) {
        // Saves on the server go first; `StartDeleteSaveFile` registers the family once they are
        // deleted.
        co_await StartDeleteSaveFile(SaveCopy::Server);
    } else if (cloud == CloudLoad::Absent) {
        screen_->loadingGO->hide();
        OpenScene(Panel::ParentName);
    }
}

Routine NewRegisterManager::Login() {
    screen_->loadingGO->show();
    const std::string outcome = co_await api::Login();
    // Returns with the overlay still up, which `behindOverlay` would have hidden: an outdated app
    // goes no further than the popup.
    if (outcome == api::code::mustUpdate) co_return screen_->popupversion->show();

    screen_->loadingGO->hide();
    if (outcome == api::code::success)
        welcomeBack();
    else if (outcome == api::code::notAccepted)
        co_await RegisterUser();
    else
        tell(api::unexpected(outcome));
}

void NewRegisterManager::welcomeBack() {
    // Relies on `api::Login` having just filled `sign`.
    DataRegister.ChildUserName = sign->data.user_name;
    if (DataRegister.ChildUserName.empty()) return;
    if (signedIn()) gateway().load();
    screen_->worldChoice->googleBtn->show(!signedIn());
    greet();
    OpenScene(Panel::WorldChoice);
    login = true;
}

Routine NewRegisterManager::UpgradeAccount() {
    screen_->loadingGO->show();
    if (!co_await gateway().LoginGoogle()) co_return;
    // Waits for a sign-in that worked, and comes before `SaveData` and `Login`, which would
    // otherwise leave out the cloud copy and the identity.
    setSkipGoogle(false);
    screen_->worldChoice->googleBtn->hide();

    const CloudLoad cloud = co_await gateway().load();
    if (cloud == CloudLoad::Found) {
        log::debug("login");
        DataRegister = cloudRecord();
        SaveData();
        co_await Login();
    } else if (cloud == CloudLoad::Absent) {
        const std::string outcome = co_await behindOverlay(api::Upgrade());
        // A name that exists already is no obstacle here, as `Login` follows either way.
        if (outcome == api::code::success || outcome == api::code::exists) co_await Login();
    }
}

Routine NewRegisterManager::StartDeleteSaveFile(SaveCopy copy) {
    screen_->loadingGO->show();
    // The cloud branch ends here with the overlay left showing; in `checkEmail`, the registration
    // that follows hides it.
    if (copy == SaveCopy::Cloud) co_return NewGooglePlayData::Instance->DeleteSaveFile();

    const auto outcome = co_await api::DeleteSaveFileServer(gateway().G_info.gids, gateway().G_info.UserToken);
    if (!outcome) co_return;
    screen_->loadingGO->hide();
    if (outcome != api::Deletion::Deleted)
        co_return tell(outcome == api::Deletion::Refused ? "TERJADI KESALAHAN" : "TIDAK TERHUBUNG KE INTERNET");
    tell("SUKSES MENGHAPUS DATA");
    co_await RegisterUser();
}

Task<std::string> NewRegisterManager::behindOverlay(Task<std::string> request) {
    screen_->loadingGO->show();
    std::string outcome = co_await request;
    // The overlay is not counted, so this also hides one that the caller had shown, as when
    // `CheckSaveGoogle` goes on to `RegisterUser`.
    screen_->loadingGO->hide();
    co_return outcome;
}

void NewRegisterManager::setSkipGoogle(bool skip) {
    skipGoogle = skip;
    // Also stored, so that the choice outlasts this run.
    prefs().setInt("skipGoogle", skip);
}

void NewRegisterManager::greet() { screen_->worldChoice->greet(DataRegister.ParentUserName.value_or("")); }

void NewRegisterManager::tell(std::string text, Warning label) { screen_->warn(label, std::move(text)); }

}  // namespace rz::workshop
