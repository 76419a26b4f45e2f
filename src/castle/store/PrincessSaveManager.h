#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "records/LumoraCastlePlayerData.h"

namespace rz::castle {

/// The castle's save store. Every castle scene adds one before its other components; they change `PSD` in place and
/// then call `PrincessSaveData`. The record is loaded when the scene wakes, so it is there by everyone's `start`.
class PrincessSaveManager : public Component {
public:
    static inline Ref<PrincessSaveManager> instance;

    PrincessSaveManager();

    /// Never null, and every list has its full length. A reload renews the lists, so keep ids rather than references.
    std::shared_ptr<LumoraCastlePlayerData> PSD;
    /// The game's phase, from the settings.
    int AppVersion;

    /// Takes the file's record or, when there is no file, the cloud document's. Ends with a save.
    void PrincessLoadData();
    /// Writes the record to the file and, for a family that has them, to the cloud and the backend.
    void PrincessSaveData();

    /// How many stories the living pets open: 2, 4, 6 or 8.
    int storiesEarned() const;
    /// Opens those stories in the record, never closing one, and saves.
    void initializeStoryUnlocked();

    /// Forgets which cards of the knight, the fairy, the sorcerer and the pets were scanned. Does not save.
    void ResetData();
    /// Counts a login day if a day has passed since the last save. Does not save.
    void CekWaktu();
    static Task<bool> checkInternetConnection();
    /// Tries the connection out with a form of one field, sent to the test address.
    static Routine Upload();

private:
    void awake() override;
    void start() override;

    void adoptStoredRecord();
    bool aDayHasPassed() const;
    void resetDaily();
    void countSorcererCards();
    Routine PostLevel();
    static Routine PostSaveData(std::string jsondata);
};

/// The store of the current scene.
inline PrincessSaveManager& store() { return *PrincessSaveManager::instance; }

}  // namespace rz::castle
