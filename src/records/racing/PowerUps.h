#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace rz {

/// A line of content/racing/rules/power_ups.json.
struct statPU {
    std::string nama, deskripsi;
    std::string fungsi;  ///< "IMUNE", "SPEED" or "HANDLING"
    int value = 0;       ///< percent more top speed, or more steering and grip
    int durasi = 0, cooldown = 0;
    std::string rarity;  ///< "normal", "rare" or "ultimate"
    std::string icon;    ///< the name of a prop
    RZ_FIELDS(nama, deskripsi, fungsi, value, durasi, cooldown, rarity, icon)
};

}  // namespace rz
