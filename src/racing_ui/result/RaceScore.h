#pragma once

#include <string>

#include "racing/garage/Era.h"

namespace rz::racing {

/// What the result page shows.
struct RaceScore {
    int place = 0;
    float time = 0;
    int pickups = 0;
    int points = 0;
    float experience = 0;
};

/// Turns a finish into points, stars and the next open track, in the store. Without an era only the place's own
/// points count. The caller gives the experience to the car and saves.
RaceScore scoreRace(const Era* era, int place, float time);

/// "07:050" below a minute, and "1:15" from then on.
std::string F_Timer(float seconds);

}  // namespace rz::racing
