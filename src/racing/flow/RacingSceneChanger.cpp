#include "racing/flow/RacingSceneChanger.h"

#include "engine/scene/Scenes.h"
#include "racing/flow/SceneNames.h"
#include "racing/garage/Catalog.h"
#include "racing/store/SavedScripts.h"
#include "records/VrumboPlayerData.h"

namespace rz::racing {
namespace {

constexpr float hubPageDelay = 0.3f;
constexpr int tracksPerEra = VrumboPlayerData::tracksPerEra;

struct EraRoute {
    std::string_view key, look;    ///< as in `ChangeScene::namaEra`, and as a track's `era`
    bool SavedScripts::*complete;  ///< null for the last era, which opens no other
    int tracks;                    ///< raced one after another
};
/// The last era ends with a final on its last track, against the quickest rivals of all.
constexpr EraRoute eraRoutes[]{{"DinoEra", "dino", &SavedScripts::isDinoComplete, tracksPerEra},
                               {"NowEra", "present", &SavedScripts::isPresentComplete, tracksPerEra},
                               {"FutureEra", "future", nullptr, tracksPerEra + 1}};

const EraRoute* chosenEra() {
    const auto found = std::ranges::find(eraRoutes, ChangeScene::namaEra, &EraRoute::key);
    return found == std::end(eraRoutes) ? nullptr : found;
}

/// Closes the era if its last track is behind the player, and says whether it is.
bool finishEraIfOver(const EraRoute& era) {
    if (SavedScripts::trackLevel < era.tracks) return false;
    if (era.complete) store().*era.complete = true;
    return ChangeScene::isFinishEra = true;
}

std::optional<std::string> nextTrackOrHub() {
    SavedScripts::isQualified = false;
    std::optional<std::string> scene;
    if (const EraRoute* era = chosenEra())
        scene = finishEraIfOver(*era) ? std::string(hubScene) : trackScene(era->look, SavedScripts::trackLevel);
    store().saveData();
    return scene;
}

void leaveAfterRace() {
    SavedScripts::isQualified = false;
    if (const EraRoute* era = chosenEra(); era && finishEraIfOver(*era) && era->complete) store().saveData();
}

}  // namespace

bool chosenEraIsOver() {
    const EraRoute* era = chosenEra();
    return era && SavedScripts::trackLevel >= era->tracks;
}

void RacingSceneChanger::start() {
    if (scenes().activeName() != hubScene) return;
    SavedScripts::PUActivated = false;
    SavedScripts::trackLevel = 0;

    const std::pair<bool&, HubPage> wishes[]{{isScanCar, HubPage::SelectCar},
                                             {isScanPowerUp, HubPage::SelectPowerUp},
                                             {isCollection, HubPage::Collection},
                                             {isFinishEra, HubPage::ChooseEra}};
    for (const auto& [wished, page] : wishes) {
        if (!std::exchange(wished, false)) continue;
        after(hubPageDelay, [this, page] { opensHubPage(page); });
        return;
    }
}

std::optional<std::string> RacingSceneChanger::resolve(const std::string& key) {
    if (key == "StartGame") return nextTrackOrHub();
    if (key == "ScanMarker") return collectionSelected != 0 ? "PowerUpScan" : "CarScan";
    if (key == "CarScan" || key == "PowerUpScan" || key == "AllMarker") {
        isScanCar |= key == "CarScan";
        isScanPowerUp |= key == "PowerUpScan";
        ScanType = key == "AllMarker" ? "All" : key;
        return "CarScan";
    }
    if (key == hubScene && scenes().activeName() == "AfterRace") leaveAfterRace();
    return key;
}

}  // namespace rz::racing
