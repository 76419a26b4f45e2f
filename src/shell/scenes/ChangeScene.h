#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace rz {

/// Changes scenes by key, behind the loading screen. Here a key is a scene's name; the racing world's scenes add a
/// `racing::RacingSceneChanger` instead, which knows that world's keys.
class ChangeScene : public Component {
public:
    static inline Ref<ChangeScene> instance;

    // Handed from scene to scene in the racing world.
    static inline std::string namaEra;   ///< "DinoEra", "NowEra" or "FutureEra"
    static inline std::string ScanType;  ///< "CarScan", "PowerUpScan" or "All"
    /// Which page the hub opens next.
    static inline bool isScanCar = false, isScanPowerUp = false, isCollection = false, isFinishEra = false;

    /// As a change begins, while the old scene still stands. Whoever holds a camera lets go of it here.
    Signal<> leaving;

    /// Only the first call in a scene counts.
    void ClickAsync(const std::string& key);
    /// The loading screen's Next button.
    void NextScene() { isNext_ = true; }
    void QuitGame();

protected:
    void awake() override { instance = this; }
    /// The scene that a key leads to, if any.
    virtual std::optional<std::string> resolve(const std::string& key) { return key; }

private:
    Routine LoadLevelWithBar(std::string scene, bool parentalTips);

    bool isloadScene_ = false, isNext_ = false;
};

}  // namespace rz
