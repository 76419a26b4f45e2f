#pragma once

#include <bit>
#include <span>
#include <vector>

#include "device/tracking/CardTarget.h"

namespace rz {

/// In how many bits two features differ.
inline int difference(const Feature& a, const Feature& b) {
    int bits = 0;
    for (std::size_t i = 0; i < a.bits.size(); ++i) bits += std::popcount(a.bits[i] ^ b.bits[i]);
    return bits;
}

/// Degrees from 0 to 360 by which a card would have to be turned for `known` to look like `seen`.
inline float turnBetween(const Feature& known, const Feature& seen) {
    return std::fmod(seen.angle - known.angle + 360, 360.f);
}

/// Guesses which cards a frame shows, without comparing every feature with every other. Each feature is filed under
/// several short runs of its bits, and one that is seen again very likely keeps at least one run intact.
class FeatureIndex {
public:
    explicit FeatureIndex(std::span<const CardTarget> targets);

    struct Guess {
        int target;
        float turn;
        int votes;
    };
    /// The likeliest first. Votes count together only when they agree on how the card is turned.
    std::vector<Guess> guess(std::span<const Feature> seen, int count) const;

private:
    struct Known {
        Feature feature;
        int target;
    };
    const Known* nearest(const Feature& seen) const;

    int targetCount_;
    std::vector<Known> known_;
    /// The features of bucket b are filed_[bucketStart_[b]] up to filed_[bucketStart_[b + 1]].
    std::vector<std::uint32_t> bucketStart_, filed_;
};

}  // namespace rz
