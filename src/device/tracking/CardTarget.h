#pragma once

#include <array>

#include "engine/render/Image.h"

namespace rz {

/// A corner in a picture, and what its surroundings look like.
struct Feature {
    std::array<std::uint64_t, 4> bits;
    Vec2 place;   ///< pixels in a frame; on a card, card widths from its middle, y downward
    float angle;  ///< degrees
    RZ_FIELDS(bits, place, angle)
};

/// All that the tracker knows of one printed card. The bake makes it.
struct CardTarget {
    static constexpr std::string_view ending = ".target";

    std::vector<Feature> features;
    IVec2 patternSize;
    /// The card, small and band-passed, row by row; 0 wherever it does not differ from other cards.
    std::vector<std::int8_t> pattern;
    RZ_FIELDS(features, patternSize, pattern)

    /// In card widths.
    float height() const { return float(patternSize.y) / float(patternSize.x); }
};

/// `ownArea` has the card's shape, at any size, and is opaque where no other card looks the same.
CardTarget describeCard(const Image& card, const Image& ownArea);

}  // namespace rz
