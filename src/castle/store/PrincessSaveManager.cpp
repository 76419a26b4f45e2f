/*
 * Keeps the player's castle record for the current scene and moves it between memory, the local
 * file, the cloud document and the backend. Waking loads the record, completes it, resets daily
 * counters, opens earned stories and saves; start then applies the phase and the gift pet and
 * reports levels. Other components change the shared record in place, and a save passes the same
 * object to the cloud gateway, so later changes are visible there before the next save.
 */
#include "castle/store/PrincessSaveManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "records/CastleDefaults.h"
#include "records/SaveFiles.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Addresses.h"
#include "shell/backend/Commands.h"
#include "shell/backend/QuietScore.h"
#include "shell/cloud/GooglePlayManager.h"

namespace rz::castle {
namespace {

constexpr int petsCountedInFirstPhase = 4;
constexpr float pauseBetweenLevelPosts = 1;

// Takes the future by value, so that it lives in the coroutine while the reply is awaited. A
// request that was not sent ends without a warning.
Routine logFailure(Future<backend::Reply> pending) {
    const backend::Reply reply = co_await pending;
    if (!reply.sent()) co_return;
    if (reply.networkError())
        log::warning("ERROR LOGIN");
    else if (!reply.says("true"))
        log::warning("Gagal push level");
}

}  // namespace

// Starts from the defaults, which remain in use when no stored record is adopted.
PrincessSaveManager::PrincessSaveManager()
    : PSD(std::make_shared<LumoraCastlePlayerData>(defaultCastleRecord())),
      AppVersion(settings().integer("castle.phase")) {}

void PrincessSaveManager::awake() {
    instance = this;
    PrincessLoadData();
}

void PrincessSaveManager::start() {
    // These changes follow the load, which would otherwise replace them. Nothing here saves, so
    // they reach storage with the next save.
    PSD->GameVersion = AppVersion;
    PSD->ListDetailPet[LumoraCastlePlayerData::giftPet].PetExist = true;
    countSorcererCards();
    if (loginState().sign) run(PostLevel());
}

void PrincessSaveManager::PrincessLoadData() {
    // The order matters. Missing entries are filled in before the later steps use the lists, and
    // the daily reset comes before the story step, whose save sets the last login to now and would
    // hide that a day had passed.
    adoptStoredRecord();
    fillFromDefaults(*PSD);
    resetDaily();
    initializeStoryUnlocked();
}

void PrincessSaveManager::adoptStoredRecord() {
    if (auto fromFile = loadCastleFile()) {
        // A file whose flag is unset leaves the defaults in place, and the cloud is still not
        // consulted, since the file exists. The file's record is moved into the present object,
        // while the cloud's replaces the pointer.
        if (fromFile->newSaveGames) *PSD = std::move(*fromFile);
    } else if (const auto& gateway = GooglePlayManager::Instance) {
        const auto& fromCloud = gateway->userDetailInformation.lumora_data;
        if (fromCloud->newSaveGames && fromCloud->isSaveGoogle) PSD = fromCloud;
    }
}

void PrincessSaveManager::PrincessSaveData() {
    // Set before anything is written, because loading ignores a record without this flag.
    PSD->newSaveGames = true;
    PSD->LastUserLogIn = wallClock().now();
    saveCastleFile(*PSD);
    if (GooglePlayManager* gateway = GooglePlayManager::ofAccount()) {
        PSD->isSaveGoogle = true;
        gateway->userDetailInformation.lumora_data = PSD;
        gateway->save();
    }
    if (loginState().sign) run(PostSaveData(toJson(*PSD).dump()));
}

Routine PrincessSaveManager::PostSaveData(std::string jsondata) {
    return logFailure(backend::castleSaveUpload(std::move(jsondata)).send());
}

int PrincessSaveManager::storiesEarned() const {
    auto pets = std::ranges::count(PSD->ListDetailPet, true, &DetailPetInfo::PetExist);
    // In phase 0 or below at most four pets count: six living pets open 4 stories there, but 6
    // stories in a later phase.
    if (PSD->GameVersion <= 0) pets = std::min<decltype(pets)>(pets, petsCountedInFirstPhase);
    return pets >= 7 ? 8 : pets >= 5 ? 6 : pets >= 3 ? 4 : 2;
}

void PrincessSaveManager::initializeStoryUnlocked() {
    // Relies on the list having room for as many as eight stories.
    std::fill_n(PSD->UnlockedStory.begin(), storiesEarned(), true);
    PrincessSaveData();
}

bool PrincessSaveManager::aDayHasPassed() const {
    return wallClock().now() - PSD->LastUserLogIn >= DateTime::secondsPerDay;
}

/// No stored copy carries the time of its save, so this clears the counters after every load. The scan scene then
/// takes today's from the backend.
void PrincessSaveManager::resetDaily() {
    if (!aDayHasPassed()) return;
    for (MarkerQuota& marker : PSD->listMQ) marker.MarkerQuotaDaily = 0;
}

void PrincessSaveManager::countSorcererCards() {
    PrincessBadgeInfo& badge = PSD->badge(CastleBadge::SorcererCards);
    // With a progress of two or more, the cards are not looked through again.
    if (badge.currentProgress > 1) return;
    for (const int card : PSD->UnlockedCard) {
        if (card == LumoraCastlePlayerData::sorcererRareCard) PSD->DS.SorcererRare = true;
        if (card == LumoraCastlePlayerData::sorcererUltimateCard) PSD->DS.SorcererUlti = true;
    }
    badge.currentProgress = PSD->DS.cardsHeld();
}

Routine PrincessSaveManager::PostLevel() {
    for (int pet = 0; pet < LumoraCastlePlayerData::petCount; ++pet) {
        // Waits for each reply and then a second more, so the levels go out one by one. Each level
        // is read when its turn comes, so a change made meanwhile is included.
        co_await logFailure(backend::petLevel(pet, int(PSD->ListDetailPet[pet].PetLVL)).send());
        co_await seconds(pauseBetweenLevelPosts);
    }
}

void PrincessSaveManager::ResetData() {
    PSD->DK.KnightNormal = PSD->DK.KnightRare = PSD->DK.KnightUlti = false;
    PSD->DF.FairyNormal = PSD->DF.FairyRare = PSD->DF.FairytUlti = false;
    PSD->DS.SorcererRare = PSD->DS.SorcererUlti = false;
    for (DetailPetInfo& pet : PSD->ListDetailPet) pet.forgetCards();
}

void PrincessSaveManager::CekWaktu() {
    if (aDayHasPassed()) ++PSD->totalLoginUser;
}

Task<bool> PrincessSaveManager::checkInternetConnection() { return backend::probe(); }

Routine PrincessSaveManager::Upload() {
    if (!co_await checkInternetConnection()) co_return;
    backend::logUpload(co_await backend::Request(0).to(address::testApi()).send());
}

}  // namespace rz::castle
