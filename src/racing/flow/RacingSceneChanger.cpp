/*
 * Turns scene keys into scenes and carries wishes from one scene to the hub. resolve() sets static
 * flags that start() reads and clears when the hub next opens, and the track level decides whether
 * an era goes on or is closed. Progress is saved on the way.
 */
#include "racing/flow/RacingSceneChanger.h"

#include "engine/scene/Scenes.h"
#include "racing/flow/SceneNames.h"
#include "racing/garage/Catalog.h"
#include "racing/garage/Era.h"
#include "racing/store/SavedScripts.h"

namespace rz::racing {
namespace {

constexpr float hubPageDelay = 0.3f;

const Era* chosenEra() { return findEra(ChangeScene::namaEra); }

/// Closes the era if its last track is behind the player, and says whether it is.
bool finishEraIfOver(const Era& era) {
    // Levels count from 0, so with five races level 4 is still to be raced and level 5 closes the
    // era.
    if (SavedScripts::trackLevel < era.races()) return false;
    if (!era.last()) store().*era.complete = true;
    return ChangeScene::isFinishEra = true;
}

std::optional<std::string> nextTrackOrHub() {
    SavedScripts::isQualified = false;
    // Without a chosen era this stays empty, yet the store is still saved.
    std::optional<std::string> scene;
    if (const Era* era = chosenEra())
        scene = finishEraIfOver(*era) ? std::string(hubScene) : trackScene(era->look, SavedScripts::trackLevel);
    store().saveData();
    return scene;
}

void leaveAfterRace() {
    SavedScripts::isQualified = false;
    // The last era sets no mark in the store when it closes, so there is nothing to save for it.
    if (const Era* era = chosenEra(); era && finishEraIfOver(*era) && !era->last()) store().saveData();
}

}  // namespace

bool chosenEraIsOver() {
    const Era* era = chosenEra();
    return era && SavedScripts::trackLevel >= era->races();
}

void RacingSceneChanger::start() {
    if (scenes().activeName() != hubScene) return;
    SavedScripts::PUActivated = false;
    SavedScripts::trackLevel = 0;

    // The pairs hold references, so that the exchange below clears the flag itself and not a copy.
    // Their order is the priority.
    const std::pair<bool&, HubPage> wishes[]{{isScanCar, HubPage::SelectCar},
                                             {isScanPowerUp, HubPage::SelectPowerUp},
                                             {isCollection, HubPage::Collection},
                                             {isFinishEra, HubPage::ChooseEra}};
    for (const auto& [wished, page] : wishes) {
        if (!std::exchange(wished, false)) continue;
        after(hubPageDelay, [this, page] { opensHubPage(page); });
        // One page opens for each start; a wish further down stays set until the hub starts again.
        return;
    }
}

std::optional<std::string> RacingSceneChanger::resolve(const std::string& key) {
    if (key == nextTrackKey) return nextTrackOrHub();
    if (key == collectionScanKey) return std::string(collectionSelected != 0 ? powerUpScanScene : carScanScene);
    if (key == carScanScene || key == powerUpScanScene || key == anyScanKey) {
        isScanCar |= key == carScanScene;
        isScanPowerUp |= key == powerUpScanScene;
        ScanType = key == anyScanKey ? "All" : key;
        return std::string(carScanScene);
    }
    if (key == hubScene && scenes().activeName() == washScene) leaveAfterRace();
    return key;
}

}  // namespace rz::racing
