#include "shell/account/AccountRecord.h"

#include "engine/storage/Prefs.h"
#include "records/SaveFiles.h"
#include "records/replies/Replies.h"
#include "shell/account/LoginState.h"
#include "shell/cloud/GooglePlayManager.h"

namespace rz::account {
namespace {

constexpr std::string_view skipGoogleKey = "skipGoogle";

/// False when it stays unknown what the backend holds.
template <class WorldRecord>
bool adoptServerSave(const backend::Reply& reply) {
    const auto save = reply.failed() ? std::nullopt : reply.as<JsonSaveData>();
    if (!save || !reply.says("true")) {
        log::warning("{}", reply.networkError() ? "ERROR LOGIN" : "Gagal push level");
        return save.has_value();
    }
    // A copy that cannot be understood will not read any better next time, and must not lock the family out.
    if (auto record = tryFromJson<WorldRecord>(save->data.user_data))
        GooglePlayManager::Instance->adoptServerCopy(std::move(*record));
    return true;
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

Task<bool> fetchSaves() {
    const auto castle = backend::castleSaveDownload().send(), racing = backend::racingSaveDownload().send();
    const bool signedIn = GooglePlayManager::Instance->loginStatus == "berhasil";
    if (signedIn && co_await GooglePlayManager::Instance->load() == CloudLoad::Failed) co_return false;

    const bool castleSafe = adoptServerSave<LumoraCastlePlayerData>(co_await castle) || loadCastleFile();
    const bool racingSafe = adoptServerSave<VrumboPlayerData>(co_await racing) || loadRacingFile();
    co_return castleSafe&& racingSafe;
}

}  // namespace rz::account
