#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace rz {

/// The looks of the three eras, in the order they open. Every car's and track's `era` is one of them.
inline constexpr std::array<std::string_view, 3> eraLooks{"dino", "present", "future"};

/// The scene that races the track at `place` of an era (a track's `era`): "dinoTrack0".
inline std::string trackScene(std::string_view era, int place) {
    return std::string(era) + "Track" + std::to_string(place);
}

/// One of the thirty cars, a line of content/garage/cars.json. Its place there is its marker number.
struct CarInfo {
    std::string name;  ///< also its content key and marker name; players see the part before the "_"
    std::string era;   ///< "dino", "present" or "future"
    float MaxSpeed = 3, carAcc = 2, CarRotationSpeed = 1.5f;
    RZ_FIELDS(name, era, MaxSpeed, carAcc, CarRotationSpeed)

    std::string shownName() const { return name.substr(0, name.find('_')); }
    std::string model() const { return "racing/cars/" + name; }
    std::string portrait() const { return model() + "/portrait"; }
};

/// One of the fifteen tracks, a line of content/garage/tracks.json. Its place there is its number: five an era, in
/// the order they open.
struct TrackInfo {
    std::string key;  ///< the era's key and the track's index in it: "DinoEra0"
    std::string name;
    std::string era;  ///< as a car's
    RZ_FIELDS(key, name, era)

    /// For `assets().get<TrackData>`.
    std::string asset() const { return "racing/tracks/" + key; }
    /// The course from above, 480 by 320.
    std::string picture() const { return asset() + "/course"; }
    /// The scene that races it, by its place in its era.
    std::string scene() const { return trackScene(era, key.back() - '0'); }
};

}  // namespace rz
