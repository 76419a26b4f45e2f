#pragma once

#include <array>

#include "engine/core/Color.h"
#include "racing/garage/Catalog.h"
#include "racing/store/SavedScripts.h"

namespace rz::racing {

/// One of the three eras: its look, and which of the store's members hold its progress.
struct Era {
    static constexpr int tracks = VrumboPlayerData::tracksPerEra, mostStars = 3 * tracks;

    std::string title;  ///< "Dino"
    std::string motto;
    std::string look;  ///< as a car's `era`; names its scenery and its turntable
    const char* icon;
    Color color;

    bool SavedScripts::*unlocked;
    bool SavedScripts::*complete;
    int SavedScripts::*openTrack;
    RecordArray<int> SavedScripts::*starMarks;

    /// As in `ChangeScene::namaEra`.
    std::string key() const { return title + "Era"; }
    const TrackInfo& track(int index) const { return *findTrack(key() + std::to_string(index)); }
    /// 0 to 3, from the store's mark, which is the best place.
    int stars(int track) const;
    int allStars() const;

    /// The last era opens no other, and ends with a final on its last track against the quickest rivals of all.
    bool last() const;
    /// Raced one after another: its tracks, and the final after the last era's.
    int races() const { return tracks + (last() ? 1 : 0); }
};

/// In the order they open.
const std::array<Era, 3>& eras();
/// Null for a key that is none of the three.
const Era* findEra(std::string_view key);

/// Three for a win, and none beyond the third place.
inline int starsForPlace(int place) { return place >= 1 && place <= 3 ? 4 - place : 0; }

}  // namespace rz::racing
