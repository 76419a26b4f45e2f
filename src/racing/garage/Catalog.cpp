/*
 * Loads the car and track tables on first use and finds entries in them by a linear search. The
 * tables are never changed afterwards, so pointers to entries stay valid while the program runs.
 */
#include "racing/garage/Catalog.h"

#include "engine/content/Table.h"

namespace rz::racing {

const std::vector<CarInfo>& allCars() {
    static const auto cars = loadTable<std::vector<CarInfo>>("garage/cars");
    return cars;
}

const std::vector<TrackInfo>& allTracks() {
    static const auto tracks = loadTable<std::vector<TrackInfo>>("garage/tracks");
    return tracks;
}

const CarInfo* findCar(std::string_view name) {
    // Should two cars share a name, the first is found.
    const auto found = std::ranges::find(allCars(), name, &CarInfo::name);
    return found == allCars().end() ? nullptr : &*found;
}

const TrackInfo* findTrack(std::string_view key) {
    const auto found = std::ranges::find(allTracks(), key, &TrackInfo::key);
    return found == allTracks().end() ? nullptr : &*found;
}

}  // namespace rz::racing
