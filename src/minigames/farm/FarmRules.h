#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace rz::farm {

/// What a slot holds, or what is being dragged.
enum class Pick { Null, Sapi, Ayam, Bucket, Scythe, Rumput, Knife, Gandum, Kol, Jeruk, Strawberry };

std::string_view nameOf(Pick pick);

/// Where something is raised.
enum class Land { Plot, Barn };

struct HourMinute {
    int hours = 0, minutes = 0;
    RZ_FIELDS(hours, minutes)

    int seconds() const { return (hours * 60 + minutes) * 60; }
};

/// A crop or an animal.
struct Produce {
    std::string name;  ///< that of its `Pick`
    int seed = 0;      ///< its place in the record's seed list
    /// What the dial's rim and the half-way step count from, whatever time it really takes.
    int nominalMinutes = 0;
    /// It takes an hour and this much less than `harvestTimeHourMinute`.
    int minutesSooner = 0;
    std::vector<std::string> ingredients;
    int shownPoints = 0, postedPoints = 0;
    std::string youngSound, ripeSound;
    RZ_FIELDS(name, seed, nominalMinutes, minutesSooner, ingredients, shownPoints, postedPoints, youngSound, ripeSound)

    Land land() const { return name == nameOf(Pick::Sapi) || name == nameOf(Pick::Ayam) ? Land::Barn : Land::Plot; }
    /// One of its looks: "seed", "young", "older" or "ripe".
    std::string picture(std::string_view look) const;
};

/// content/castle/farm/rules.json
struct FarmRules {
    HourMinute harvestTimeHourMinute, feedReduceTimeHourMinute, fairyReduceTimeHourMinute;
    float clockRefreshSeconds = 0;
    std::vector<Produce> produce;
    RZ_FIELDS(harvestTimeHourMinute, feedReduceTimeHourMinute, fairyReduceTimeHourMinute, clockRefreshSeconds, produce)

    /// Null for a tool, or a name that is not known.
    const Produce* find(std::string_view name) const;
    int growthSeconds(const Produce& kind) const;
};

const FarmRules& rules();

}  // namespace rz::farm
