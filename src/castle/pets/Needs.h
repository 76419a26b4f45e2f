#pragma once

#include <array>

#include "records/LumoraCastlePlayerData.h"
#include "widgets/Theme.h"

namespace rz::castle {

inline constexpr float fullNeed = 100;

/// One of the three things a pet needs.
struct Need {
    float DetailPetInfo::*value;
    float fallsEachTick, fallsWhileAway;  ///< in five minutes
    const char *caption, *icon;
    Color color;

    float share(const DetailPetInfo& pet) const { return clamp01(pet.*value / fullNeed); }
};

/// In the order of the pet's need icons.
inline constexpr std::array<Need, 3> needs{{
    {&DetailPetInfo::petHunger, 0.4f, 0.3f, "Kenyang", "prop/poultry-leg", palette::orange},
    {&DetailPetInfo::petHygiene, 0.2f, 0.2f, "Bersih", "prop/droplet", palette::sky},
    {&DetailPetInfo::petHappiness, 1, 0.1f, "Senang", "prop/red-heart", palette::pink},
}};

}  // namespace rz::castle
