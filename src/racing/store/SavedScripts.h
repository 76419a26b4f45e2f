#pragma once

#include "engine/scene/Component.h"
#include "records/VrumboPlayerData.h"

namespace rz::racing {

/// The racing world's progress store. Every racing scene adds one before its other components, so that by their
/// `start` the record is loaded and tidied and, in the hub, the player has a car. They change the members in place and
/// then call `saveData`.
class SavedScripts : public Component {
public:
    static inline Ref<SavedScripts> instance;
    static constexpr int badgeCount = 11;

    // --- The collection: saved, and kept from scene to scene

    static inline std::vector<std::string> carList;
    static inline std::vector<StatusCar> statCar;        ///< in the order of `carList`; a level is an index of `maxExp`
    static inline std::vector<int> powerupList;          ///< power-up numbers
    static inline std::vector<std::string> specialList;  ///< every special ever granted
    static inline std::vector<StatusSpesial> statSpesials;  ///< those granted today
    static inline std::vector<std::string> eraList;         ///< only carried along

    // --- Progress: saved, and loaded again by each scene

    /// By track: 0 never placed, 1 three stars, 2 two stars, 3 one star.
    RecordArray<int> bintangNowEra, bintangDinoEra, bintangFutureEra;
    /// The index of the era's highest open track.
    int unlockTrackNowEra = 0, unlockTrackDinoEra = 0, unlockTrackFutureEra = 0;
    bool presentIsUnlock = false, dinoIsUnlock = false, futureIsUnlock = false;
    bool isPresentComplete = false, isDinoComplete = false, isFutureComplete = false;
    int totalPitStop = 0, totalLaps = 0;
    RecordArray<BadgeList> badgesList;
    /// What receipt codes unlocked: marker names, and power-up numbers as text.
    std::vector<std::string> unlockByCode;
    bool isAccOn = false;         ///< steering by tilt
    std::string lastDateClaimed;  ///< yyyy-MM-dd, of the last daily reward
    int dayClaimed = 0;           ///< the day of the next one

    // --- Handed from scene to scene, not saved

    static inline int selectCarIndex = 0;    ///< in `statCar`; -1 while there is no car that can be chosen
    static inline int trackLevel = 0;        ///< the chosen track within its era
    static inline bool isQualified = false;  ///< the last race ended in the first three
    static inline bool PUActivated = false;  ///< a power-up is armed for the coming race
    static inline int PUSelected = 0;
    static inline std::string namaMarker;  ///< the owned marker numbers as the hub last reported them: "3,31,45"

    // --- Of this scene only

    int totalScore = 0;
    int jumlahPoint = 0;           ///< points of this race
    int packagingYangDidapat = 0;  ///< point pickups of this race

    /// Null while the player has no car, as in a race that was started without the hub.
    static StatusCar* chosenCar();

    /// Writes the record to the file and, for a family that has them, to the cloud and the backend.
    void saveData();

    // Each of these ends with a save.
    void AddCar(const std::string& namaCar);
    void AddPowerUp(int number);
    /// With a `database` other than 0 the special is owned, but does not stay active.
    void AddSpecial(const std::string& namaSpesial, int database = 0);
    /// Gives the chosen car experience, and at most one level.
    void CheckExperience(float addExp);
    /// Drops the specials of earlier days.
    void CheckSpecial();

private:
    void awake() override;
    void start() override;

    void loadData();
    void forEachSavedMember(VrumboPlayerData& record, auto visit);
    void tidy();
    static void grantHubCars();
    static void Loadss();
};

/// The store of the current scene.
inline SavedScripts& store() { return *SavedScripts::instance; }

}  // namespace rz::racing
