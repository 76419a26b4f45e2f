/*
 * Loads, tidies, changes and saves the player's racing progress. `awake` reads the record from the
 * file or else from the cloud copy and repairs it; `start` grants cars and reconciles where the
 * scene calls for it, then drops old specials and saves. The collection is static and outlives a
 * scene, while the rest belongs to the instance and comes back through the record. `carList` and
 * `statCar` share one index, so whatever changes one must keep the other in step.
 */
#include "racing/store/SavedScripts.h"

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "racing/flow/SceneNames.h"
#include "racing/garage/Catalog.h"
#include "racing/store/Markers.h"
#include "racing/store/Reconcile.h"
#include "racing/store/Uploads.h"
#include "records/Bounds.h"
#include "records/SaveFiles.h"
#include "shell/backend/Commands.h"
#include "shell/cloud/GooglePlayManager.h"
#include "shell/notices/AnalyticsEvents.h"

namespace rz::racing {
namespace {

constexpr int starterCars = 9;
constexpr float cloudReloadDelay = 2;

template <class T>
void addOnce(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

// Keeps the first of each value and the order of the rest.
template <class T>
void removeRepeats(std::vector<T>& list) {
    std::set<T> seen;
    std::erase_if(list, [&](const T& value) { return !seen.insert(value).second; });
}

// A name that the catalogue does not know still gets an entry, with default figures, so that the
// lists stay equally long.
StatusCar newCar(const std::string& name) {
    const CarInfo* model = findCar(name);
    if (!model) return {.carName = name};
    return {.carName = name, .speed = model->MaxSpeed, .acc = model->carAcc, .handling = model->CarRotationSpeed};
}

/// One entry for each name and in the same order, so that one index serves both lists.
std::vector<StatusCar> entriesFor(const std::vector<std::string>& names, std::vector<StatusCar> stored) {
    for (StatusCar& car : stored) {
        // Stored names may carry "(Clone)"; without this step they would match no name in the list
        // and the car would lose its level.
        car.carName = std::string(trimmed(replaced(car.carName, "(Clone)", "")));
        car.level = std::clamp(car.level, 0, lastCarLevel());
    }
    std::vector<StatusCar> entries;
    for (const std::string& name : names) {
        // A stored entry whose name is not in the list is dropped, and a name without an entry
        // starts as a new car.
        const auto found = std::ranges::find(stored, name, &StatusCar::carName);
        entries.push_back(found == stored.end() ? newCar(name) : *found);
    }
    return entries;
}

// Takes the future by value, so that it lives in the coroutine across the wait. A reply that was
// never sent is not logged.
Routine logUpload(Future<backend::Reply> pending) {
    const backend::Reply reply = co_await pending;
    if (reply.says("true"))
        log::debug("Data Success Push");
    else if (reply.sent())
        log::warning("Gagal push Data");
}

}  // namespace

/// Calls `visit(ours, theRecords)` for everything that is saved.
void SavedScripts::forEachSavedMember(VrumboPlayerData& record, auto visit) {
    // Loading, saving and bounding all go through this one list; a member missing here would be
    // neither stored nor restored.
    visit(carList, record.carList);
    visit(statCar, record.statCar);
    visit(powerupList, record.powerupList);
    visit(specialList, record.specialList);
    visit(statSpesials, record.statSpesials);
    visit(eraList, record.eraList);
    visit(bintangNowEra, record.bintangNowEra);
    visit(bintangDinoEra, record.bintangDinoEra);
    visit(bintangFutureEra, record.bintangFutureEra);
    visit(unlockTrackNowEra, record.unlockTrackNowEra);
    visit(unlockTrackDinoEra, record.unlockTrackDinoEra);
    visit(unlockTrackFutureEra, record.unlockTrackFutureEra);
    visit(presentIsUnlock, record.presentIsUnlock);
    visit(dinoIsUnlock, record.dinoIsUnlock);
    visit(futureIsUnlock, record.futureIsUnlock);
    visit(isPresentComplete, record.isPresentComplete);
    visit(isDinoComplete, record.isDinoComplete);
    visit(isFutureComplete, record.isFutureComplete);
    visit(totalPitStop, record.totalPitStop);
    visit(totalLaps, record.totalLaps);
    visit(badgesList, record.badgesList);
    visit(unlockByCode, record.unlockByCode);
    visit(isAccOn, record.isAccOn);
    visit(lastDateClaimed, record.lastDateClaimed);
    visit(dayClaimed, record.dayClaimed);
}

void SavedScripts::awake() {
    instance = this;
    loadData();
}

void SavedScripts::start() {
    if (scenes().activeName() == hubScene) {
        // Cars come first, because `reconcileWithLogin` settles levels only for cars that have an
        // entry. `CheckSpecial` ends with a save, which also stores what these steps changed.
        grantHubCars();
        reconcileWithLogin(*this);
    } else if (scenes().activeName() == kitMenuScene) {
        grantHubCars();
    }
    CheckSpecial();
}

void SavedScripts::loadData() {
    std::optional<VrumboPlayerData> record = loadRacingFile();
    // The cloud copy is looked at only when no file could be loaded, so a local record wins even
    // if it is older.
    const bool fromCloud = !record && GooglePlayManager::Instance;
    if (fromCloud) record = GooglePlayManager::Instance->userDetailInformation.vrumbo_data;
    // Without `newSaveGame` the record is ignored: the static lists keep what earlier scenes left,
    // and the other members keep their defaults.
    const bool taken = record && record->newSaveGame;
    if (taken) forEachSavedMember(*record, [](auto& ours, auto& stored) { ours = std::move(stored); });
    tidy();
    // Writes a cloud copy to the file after tidying, so the next scene finds it there.
    if (taken && fromCloud) saveData();
}

/// Whatever was stored, every list is safe to index afterwards.
void SavedScripts::tidy() {
    for (auto* stars : {&bintangNowEra, &bintangDinoEra, &bintangFutureEra})
        stars->resize(VrumboPlayerData::tracksPerEra);
    badgesList.resize(badgeCount);

    // Lists may hold marker numbers instead of power-up numbers: 31 becomes 1, while 44 becomes 14
    // and is dropped below. This must come before the repeats are removed, since 31 and 1 are the
    // same power-up.
    for (int& number : powerupList)
        if (number >= firstPowerUpMarker) number -= firstPowerUpMarker;
    std::erase_if(powerupList, [](int number) { return number < 0 || number >= powerUpCount; });

    removeRepeats(carList);
    removeRepeats(powerupList);
    removeRepeats(specialList);
    removeRepeats(unlockByCode);
    // Needs `carList` without repeats, or a car would get two entries.
    statCar = entriesFor(carList, statCar);

    // The visitor wants a record to pair with, but only our own members are bounded.
    VrumboPlayerData unused;
    forEachSavedMember(unused, [](auto& ours, const auto&) { boundNumbers(ours); });
}

void SavedScripts::grantHubCars() {
    // Picks one of the first nine cars of the catalogue, which must hold at least that many.
    if (carList.empty()) carList.push_back(allCars()[rng().below(starterCars)].name);
    if (settings().isOn("racing.unlock_all_cars"))
        for (const CarInfo& car : allCars()) addOnce(carList, car.name);
    // Rebuilds the entries because names may have been added above; cars that had one keep it.
    statCar = entriesFor(carList, statCar);
}

void SavedScripts::saveData() {
    VrumboPlayerData record{.newSaveGame = true};
    forEachSavedMember(record, [](const auto& ours, auto& stored) { stored = ours; });
    saveRacingFile(record);
    if (GooglePlayManager* gateway = GooglePlayManager::ofAccount()) {
        gateway->userDetailInformation.vrumbo_data = record;
        gateway->save();
        // Reads the cloud again only after a delay, to give the save just begun some time.
        after(cloudReloadDelay, Loadss);
    }
    // The upload runs on its own, and its outcome is only logged; the caller does not wait for it.
    run(logUpload(PostToDatabase::PostSaveData(toJson(record).dump())));
}

/// Not after a first read that failed: this read would clear the way for writing over a copy that nobody has seen.
void SavedScripts::Loadss() {
    if (const auto& gateway = GooglePlayManager::Instance; gateway && gateway->canSave()) gateway->load();
}

StatusCar* SavedScripts::chosenCar() {
    return selectCarIndex >= 0 && selectCarIndex < std::ssize(statCar) ? &statCar[selectCarIndex] : nullptr;
}

void SavedScripts::AddCar(const std::string& namaCar) {
    // Both lists grow together, so the new car has the same index in each.
    carList.push_back(namaCar);
    statCar.push_back(newCar(namaCar));
    saveData();
}

void SavedScripts::AddPowerUp(int number) {
    addOnce(powerupList, number);
    saveData();
}

void SavedScripts::AddSpecial(const std::string& namaSpesial, int database) {
    // Any other `database` stores an empty date, which `CheckSpecial` takes for an earlier day and
    // removes, while `specialList` keeps the name.
    const DateTime day = database == 0 ? wallClock().now().date() : DateTime{};
    statSpesials.push_back({.SpecialName = namaSpesial, .waktuScan = day, .jumlah = rarityTier(namaSpesial)});
    addOnce(specialList, namaSpesial);
    saveData();
}

void SavedScripts::CheckExperience(float addExp) {
    if (StatusCar* car = chosenCar()) {
        car->exp += addExp;
        // Experience is a running total and is not reset. If the first two limits were 100 and
        // 250, a car at level 0 that reaches 290 goes to 1 now and to 2 on the next call.
        if (car->level < lastCarLevel() && car->exp >= maxExp()[car->level])
            AnalyticsEvents::SendLevelUp(++car->level, car->carName);
        // The level is posted even when it has not changed.
        if (const auto marker = markerNumber(car->carName)) PostToDatabase::PostLevel(*marker, car->level);
    }
    saveData();
}

void SavedScripts::CheckSpecial() {
    const DateTime today = wallClock().now().date();
    // Both sides are dates without a time, so a special from today differs by 0 and stays, and one
    // from yesterday differs by a full day and goes, whatever the hour.
    std::erase_if(statSpesials,
                  [&](const StatusSpesial& special) { return today - special.waktuScan >= DateTime::secondsPerDay; });
    saveData();
}

}  // namespace rz::racing
