#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "records/RecordArray.h"

// The member names are the keys of every saved copy, so their spelling and order must stay as they are.
namespace rz {

class Json;

/// An owned car.
struct StatusCar {
    static constexpr std::string_view className = "StatusCar";

    std::string carName;
    int level = 0;
    float exp = 0;                           ///< all it has gathered; a new level takes none away
    float speed = 0, acc = 0, handling = 0;  ///< the model's, as they were when the car was granted
    RZ_FIELDS(carName, level, exp, speed, acc, handling)
};

/// The stars of a racing card from its rarity word: 1 "normal", 2 "rare", 3 "ultimate", and 0 when it has none of
/// them. A special carries the word in its name ("SUPER_PAPA_rare"), so the word may stand anywhere in `text`.
int rarityTier(std::string_view text);

/// A special card that is active.
struct StatusSpesial {
    static constexpr std::string_view className = "StatusSpesial";

    std::string SpecialName;
    DateTime waktuScan;  ///< midnight of the day of the grant
    int jumlah = 0;      ///< its `rarityTier`
    RZ_FIELDS(SpecialName, waktuScan, jumlah)

    /// The JSON form has no `waktuScan`, so a special lasts only on the device that scanned it.
    Json toJson() const;
    void readJson(const Json& json);
};

struct BadgeList {
    static constexpr std::string_view className = "BadgeList";

    bool badgeClaim = false;
    int badgeProgress = 0;
    RZ_FIELDS(badgeClaim, badgeProgress)
};

/// The whole saved state of the racing world. `SavedScripts` says what the members mean.
struct VrumboPlayerData {
    static constexpr std::string_view className = "VrumboPlayerData";
    static constexpr int tracksPerEra = 5, emptyBadgeSlots = 12;

    std::vector<std::string> carList, eraList;
    std::vector<int> powerupList;
    std::vector<std::string> specialList, unlockByCode;
    RecordArray<int> bintangNowEra = RecordArray<int>(tracksPerEra);
    RecordArray<int> bintangDinoEra = RecordArray<int>(tracksPerEra);
    RecordArray<int> bintangFutureEra = RecordArray<int>(tracksPerEra);
    int totalPitStop = 0, totalLaps = 0;
    bool dinoIsUnlock = false, futureIsUnlock = false, presentIsUnlock = false;
    bool isPresentComplete = false, isDinoComplete = false, isFutureComplete = false;
    int unlockTrackNowEra = 0, unlockTrackDinoEra = 0, unlockTrackFutureEra = 0;
    RecordArray<BadgeList> badgesList = RecordArray<BadgeList>(emptyBadgeSlots);
    std::optional<RecordArray<std::uint8_t>> datapng;  ///< never set
    std::vector<StatusCar> statCar;
    std::vector<StatusSpesial> statSpesials;
    int totalScore = 0;  ///< never set
    bool isAccOn = false;
    std::string lastDateClaim;  ///< never set
    std::string lastDateClaimed;
    int dayClaimed = 0;
    bool newSaveGame = false;  ///< set by every save; a copy without it is never taken over

    RZ_FIELDS(carList, eraList, powerupList, specialList, unlockByCode, bintangNowEra, bintangDinoEra, bintangFutureEra,
              totalPitStop, totalLaps, dinoIsUnlock, futureIsUnlock, presentIsUnlock, isPresentComplete, isDinoComplete,
              isFutureComplete, unlockTrackNowEra, unlockTrackDinoEra, unlockTrackFutureEra, badgesList, datapng,
              statCar, statSpesials, totalScore, isAccOn, lastDateClaim, lastDateClaimed, dayClaimed, newSaveGame)
};

}  // namespace rz
