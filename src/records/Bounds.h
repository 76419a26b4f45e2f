#pragma once

#include <algorithm>
#include <ranges>

#include "engine/core/Fields.h"

namespace rz {

/// No play reaches it, and an int still holds the sum of twenty such.
inline constexpr int highestSavedNumber = 100'000'000;

/// Brings every int and float in `value` between 0 and `highestSavedNumber`, so that the game can count on from
/// numbers that came from elsewhere without overflowing.
template <class T>
void boundNumbers(T& value) {
    if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
        value = std::clamp(value, T(0), T(highestSavedNumber));
    } else if constexpr (Record<T>) {
        value.forEachField([](std::string_view, auto& member) { boundNumbers(member); });
    } else if constexpr (std::ranges::contiguous_range<T>) {
        for (auto& item : value) boundNumbers(item);
    }
}

}  // namespace rz
