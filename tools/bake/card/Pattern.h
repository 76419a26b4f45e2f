#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace rz::bake {

/// content/cards/parts/looks.json explains the fields.
struct CardLook {
    std::vector<std::string> ground;
    std::string dark, light;
    std::vector<std::string> shapes;
    std::string emblem;
    RZ_FIELDS(ground, dark, light, shapes, emblem)
};

/// SVG elements that strew a card with dark and light shapes, which is what the tracker knows it by.
///
/// The shapes' places follow from `seed` alone. Whoever changes how makes every card already printed unreadable.
std::string strewPattern(const CardLook& look, std::string_view seed);

}  // namespace rz::bake
