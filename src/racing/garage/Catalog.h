#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/racing/Garage.h"

namespace rz::racing {

const std::vector<CarInfo>& allCars();
const std::vector<TrackInfo>& allTracks();

/// Null for a name that no car has.
const CarInfo* findCar(std::string_view name);
const TrackInfo* findTrack(std::string_view key);

}  // namespace rz::racing
