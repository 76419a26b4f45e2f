#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Service.h"

namespace rz {

/// A small generator (SplitMix64) that gives the same numbers for the same seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    /// From 0 up to but not including `count`.
    int below(int count) { return count > 0 ? int(next() % std::uint64_t(count)) : 0; }
    /// From `first` to `last`, both included.
    int between(int first, int last) { return first + below(last - first + 1); }
    float uniform(float low = 0, float high = 1) { return low + (high - low) * (float(next() >> 40) / (1 << 24)); }
    bool chance(float probability) { return uniform() < probability; }

    auto& pick(auto& list) {
        if (std::empty(list)) fail("cannot pick from an empty list");
        return std::begin(list)[below(int(std::size(list)))];
    }
    void shuffle(auto& list) {
        for (int left = int(std::size(list)); left > 1; --left) std::swap(list[left - 1], list[below(left)]);
    }

private:
    std::uint64_t state_;
};

/// The game's two streams. Decoration has its own, so that adding a sparkle never changes what the rules draw.
struct RandomStreams : Service<RandomStreams> {
    explicit RandomStreams(std::uint64_t seed) : rules(seed), decoration(~seed) {}
    Random rules, decoration;
};

inline Random& rng() { return RandomStreams::current().rules; }
inline Random& decorRng() { return RandomStreams::current().decoration; }

}  // namespace rz
