#include "shell/account/AccountRecord.h"

#include "engine/storage/Folders.h"
#include "engine/storage/Prefs.h"
#include "records/SaveFiles.h"
#include "records/replies/Replies.h"
#include "shell/account/LoginState.h"
#include "shell/cloud/GooglePlayManager.h"

namespace rz::account {
namespace {

constexpr std::string_view skipGoogleKey = "skipGoogle";
/// The parent name of the family whose progress the worlds' files hold; empty for a guest.
constexpr std::string_view savesOwnerKey = "savesOwner";

Future<backend::Reply> GetSaveDataZR() { return backend::castleSaveDownload().send(); }
Future<backend::Reply> GetSaveDataQV() { return backend::racingSaveDownload().send(); }

/// False when it stays unknown what the backend holds.
template <class WorldRecord>
bool adoptServerSave(const backend::Reply& reply) {
    const auto save = reply.failed() ? std::nullopt : reply.as<JsonSaveData>();
    if (!save || !reply.says("true")) {
        log::warning("{}", reply.networkError() ? "ERROR LOGIN" : "Gagal push level");
        // Only a refusal means that there is none. Taking any other reply so would have the defaults uploaded over it.
        return save && reply.says("false");
    }
    // A copy that cannot be understood will not read any better next time, and must not lock the family out.
    if (auto record = tryFromJson<WorldRecord>(save->data.user_data))
        GooglePlayManager::Instance->adoptServerCopy(std::move(*record));
    return true;
}

bool savesAreAnothers() {
    const std::string& parent = loginState().account().parent_uname;
    return prefs().getText(savesOwnerKey, parent) != parent;
}

/// A store prefers its file to every other copy, and would send it to the cloud and the backend in their place.
bool makeWayForAccount(std::string_view fileName) {
    const Path file = folders().data / fileName;
    awaitWrites(file);
    std::error_code error;
    if (std::filesystem::exists(file, error)) std::filesystem::rename(file, file.string() + ".previous", error);
    if (error) log::error("{} could not be set aside: {}", file.string(), error.message());
    return !error;
}

/// Where the account has no progress in a world yet, it takes over what was played on this device.
bool preferAccountCopies() {
    const UserSaveData& copies = GooglePlayManager::Instance->userDetailInformation;
    return (!copies.lumora_data->newSaveGames || makeWayForAccount(castleFileName)) &&
           (!copies.vrumbo_data.newSaveGame || makeWayForAccount(racingFileName));
}

}  // namespace

void SaveData() {
    saveAccountFile(loginState().DataRegister);
    if (GooglePlayManager* gateway = GooglePlayManager::ofAccount()) {
        gateway->userDetailInformation.registered_data = loginState().DataRegister;
        gateway->save();
    }
}

void adoptIdentity(const JsonRespon::Data& data) {
    RegisteredClass& record = loginState().DataRegister;
    record.ParentUserName = data.parent_uname;
    record.ChildUserName = data.user_name;
    record.birthday = data.birthday;
    record.gender = data.gender;
    record.provinsi = data.propinsi;
}

void setSkipGoogle(bool skip) {
    loginState().skipGoogle = skip;
    prefs().setInt(skipGoogleKey, skip);
}

bool storedSkipGoogle() { return prefs().getInt(skipGoogleKey) != 0; }

std::optional<backend::Identity> identity() {
    if (loginState().skipGoogle) return std::nullopt;
    const GoogleInformation& player = GooglePlayManager::Instance->G_info;
    return backend::Identity{player.gids, player.UserToken};
}

void claimSaves() {
    // What a guest plays on top of an account's files stays that account's.
    if (loginState().sign || !prefs().has(savesOwnerKey))
        prefs().setText(savesOwnerKey, loginState().account().parent_uname);
}

Task<bool> fetchSaves() {
    const auto castle = GetSaveDataZR(), racing = GetSaveDataQV();
    const bool signedIn = GooglePlayManager::Instance->loginStatus == "berhasil";
    if (signedIn && co_await GooglePlayManager::Instance->load() == CloudLoad::Failed) co_return false;

    const bool castleKnown = adoptServerSave<LumoraCastlePlayerData>(co_await castle);
    const bool racingKnown = adoptServerSave<VrumboPlayerData>(co_await racing);
    if (savesAreAnothers()) co_return (castleKnown && racingKnown && preferAccountCopies());
    co_return (castleKnown || loadCastleFile()) && (racingKnown || loadRacingFile());
}

}  // namespace rz::account
