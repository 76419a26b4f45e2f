/*
 * Keeps the save record in step with a saved game in the player's cloud. load() and save() only
 * note a wish and start work(), a single routine that serves the wishes in turn, loads first.
 * agreed_ is the record both sides last shared, and comparing with it shows which parts changed
 * here and must survive a read. cloudCopy_ tells whether the cloud's copy has been read; write()
 * gives up until it has, so that an unseen copy is not overwritten.
 */
#include "shell/cloud/GooglePlayManager.h"

#include "device/analytics/Analytics.h"
#include "device/cloud/CloudGames.h"
#include "engine/core/Time.h"
#include "engine/routine/Background.h"
#include "engine/scene/Node.h"
#include "shell/account/LoginState.h"

namespace rz {
namespace {

/// The document, and its text as the cloud keeps it.
struct Written {
    Json document;
    std::string text;
};

/// Made on another thread, from a copy that shares nothing with the stores' live records.
Future<Written> writeDown(UserSaveData copies) {
    // Copying the struct copies only the pointer, so the record behind it is cloned here, before
    // the other thread starts. The pointer must not be null.
    copies.lumora_data = std::make_shared<LumoraCastlePlayerData>(*copies.lumora_data);
    return background().run([copies = std::move(copies)] {
        Json document = toJson(copies);
        std::string text = document.dump({.asciiOnly = true});
        return Written{std::move(document), std::move(text)};
    });
}

}  // namespace

GooglePlayManager* GooglePlayManager::ofAccount() {
    return loginState().account().email.empty() ? nullptr : Instance.get();
}

void GooglePlayManager::awake() {
    if (Instance) return node().destroy();
    Instance = this;
    agreed_ = toJson(userDetailInformation);
    node().keepAcrossScenes();
}

void GooglePlayManager::start() { analytics::setUninstallToken(analytics::pushToken()); }

Future<bool> GooglePlayManager::LoginGoogle() {
    // A call during a sign-in shares its future; a new attempt starts only once the last has
    // resolved.
    if (!signingIn_ || signingIn_->ready()) run(signIn(signingIn_.emplace()));
    return *signingIn_;
}

Routine GooglePlayManager::signIn(Future<bool> result) {
    log::debug("START LOGIN!");
    loginStatus.clear();
    const bool signedIn = co_await cloudGames().signIn();
    if (signedIn) {
        const CloudPlayer& player = *cloudGames().player();
        G_info = {.UserToken = player.token, .email = player.email, .gids = player.id};
        log::debug("{} {}", G_info.email, G_info.gids);
        // Before the first read, whatever is here at sign-in becomes the baseline, so the cloud's
        // parts replace it. After a read the baseline stays, or unsaved changes would pass for
        // agreed ones.
        if (cloudCopy_ != CloudCopy::Read) agreed_ = toJson(userDetailInformation);
    }
    loginStatus = signedIn ? "berhasil" : "gagal";
    log::debug("{}", loginStatus);
    // Resolved last, so that whoever waits finds loginStatus and G_info filled in.
    result.resolve(signedIn);
}

void GooglePlayManager::SignoutGoogle() {
    cloudGames().signOut();
    // Another account may sign in next, and its copy must be read before anything is written.
    cloudCopy_ = CloudCopy::Unread;
}

// After a failed first read, saving stays off until a later load() succeeds.
bool GooglePlayManager::canSave() const { return cloudGames().player() && cloudCopy_ != CloudCopy::Unreadable; }

Future<CloudLoad> GooglePlayManager::load() {
    if (!cloudGames().player()) {
        const Future<CloudLoad> result;
        result.resolve(CloudLoad::Failed);
        return result;
    }
    isLoaded = false;
    // Calls made before the read has finished share one future.
    if (!wantedLoad_) wantedLoad_.emplace();
    beginWork();
    return *wantedLoad_;
}

void GooglePlayManager::save() {
    if (!canSave()) return;
    if (cloudCopy_ == CloudCopy::Unread) load();
    wantsSave_ = true;
    beginWork();
}

void GooglePlayManager::SaveorLoadData(int isSave) {
    if (isSave == 1)
        save();
    else
        load();
}

void GooglePlayManager::adoptServerCopy(LumoraCastlePlayerData copy) {
    if (!copy.newSaveGames) return;
    // Without this flag the store would pass over the copy of a family that never used the cloud.
    copy.isSaveGoogle = true;
    userDetailInformation.lumora_data = std::make_shared<LumoraCastlePlayerData>(std::move(copy));
}

void GooglePlayManager::adoptServerCopy(VrumboPlayerData copy) {
    if (copy.newSaveGame) userDetailInformation.vrumbo_data = std::move(copy);
}

void GooglePlayManager::beginWork() {
    // A running worker finds the new wish by itself, as its loop looks again after each request.
    if (!worker_.running()) worker_ = run(work());
}

/// One request at a time, so that a read never brings back what a write has replaced meanwhile.
Routine GooglePlayManager::work() {
    while (wantedLoad_ || wantsSave_) {
        if (!wantedLoad_) {
            co_await write();
            continue;
        }
        const CloudLoad result = co_await read();
        // A failure after an earlier success leaves the state at Read, so saving goes on.
        if (result != CloudLoad::Failed)
            cloudCopy_ = CloudCopy::Read;
        else if (cloudCopy_ == CloudCopy::Unread)
            cloudCopy_ = CloudCopy::Unreadable;
        saveGoogle = result == CloudLoad::Found ? "ada" : result == CloudLoad::Absent ? "gada" : "";
        isLoaded = true;
        log::debug("selesai");
        // Emptied before it is resolved, so that a load() made in response starts a new read.
        std::exchange(wantedLoad_, std::nullopt)->resolve(result);
    }
}

Task<CloudLoad> GooglePlayManager::read() {
    std::optional<Bytes> bytes;
    if (const auto game = co_await cloudGames().open(std::string(savedGameName)))
        bytes = co_await cloudGames().read(*game);
    log::debug("load");
    // A game that opens but holds no bytes was never written. That is no failure, and saving may
    // follow.
    if (bytes && bytes->empty()) {
        log::debug("gadasavegoogle");
        co_return CloudLoad::Absent;
    }
    const auto cloud = tryFromJson<UserSaveData>(bytes.value_or(""));
    if (!cloud) {
        log::warning("the cloud saved game could not be read");
        co_return CloudLoad::Failed;
    }
    takeUnchangedParts(*cloud);
    log::debug("loadgoogle");
    co_return CloudLoad::Found;
}

// Merges part by part. If a part was 1 when last agreed and the cloud now has 3, a 1 here becomes
// 3, but a 2 here stays.
void GooglePlayManager::takeUnchangedParts(const UserSaveData& cloud) {
    const Json here = toJson(userDetailInformation), there = toJson(cloud);
    Json taken = Json::object();
    for (const auto& [key, part] : there.members())
        if (here[key].dump() == agreed_[key].dump()) taken.set(key, part);
    userDetailInformation.readJson(taken);
    // Parts kept from here differ from this new baseline, so they still count as changed.
    agreed_ = there;
}

Routine GooglePlayManager::write() {
    const auto game = co_await cloudGames().open(std::string(savedGameName));
    // Cleared before the record is copied, so that a save() during the commit sets it again and
    // gets its own write. It is cleared even when giving up, or work() would never end.
    wantsSave_ = false;
    if (!game || cloudCopy_ != CloudCopy::Read) co_return;
    log::debug("saved1 ");
    const std::string description = "Saved at " + wallClock().now().format("yyyy-MM-dd HH:mm:ss");
    Written written = co_await writeDown(userDetailInformation);
    const bool committed = co_await cloudGames().commit(*game, std::move(written.text), description);
    // The baseline is the snapshot that was sent, so changes made during the commit still count as
    // unsaved, as does everything after a failed one.
    if (committed) agreed_ = std::move(written.document);
    log::write(committed ? log::Level::Debug : log::Level::Warning,
               fmt::format("Update Save Cloud = {}", committed ? "Success" : "InternalError"));
}

}  // namespace rz
