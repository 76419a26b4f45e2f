#pragma once

#include "shell/scenes/ChangeScene.h"

namespace rz::racing {

enum class HubPage { SelectCar, SelectPowerUp, Collection, ChooseEra };

/// Whether the era that the player races through has no track left after the one raced: the first two eras end with
/// their fifth, the last with the final that follows its fifth. `nextTrackKey` then closes it.
bool chosenEraIsOver();

/// The scene changer of every racing scene, added after the store. Beyond scene names it knows the keys of
/// racing/flow/SceneNames.h.
class RacingSceneChanger : public ChangeScene {
public:
    /// Shortly after the hub starts, when the scene before it asked for a page.
    Signal<HubPage> opensHubPage;
    /// The collection's tab, which `collectionScanKey` follows: 1 for power-ups, else 0.
    int collectionSelected = 0;

private:
    void start() override;
    std::optional<std::string> resolve(const std::string& key) override;
};

}  // namespace rz::racing
