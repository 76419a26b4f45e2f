/*
 * Finds the cards whose features resemble those of a frame, by lookup and then by vote. The
 * constructor packs the numbers of all features into one array, ordered by bucket, with a table of
 * where each bucket starts. A guess looks up the nearest known feature for each seen one, which
 * votes for its card at a certain turn. The cards are then ranked by their best turn.
 */
#include "device/tracking/FeatureIndex.h"

#include <numeric>

namespace rz {
namespace {

constexpr int runs = 16, runBits = 15;
// Exclusive: a match differs in at most 55 of the 256 bits.
constexpr int largestDifference = 56;
constexpr int turnSteps = 18;

std::uint32_t bucketOf(const Feature& feature, int run) {
    // Each run has its own range of buckets. Run 6 reads 15 bits of bits[1] from bit 32 up, and
    // its buckets begin at 6 << 15 = 196608.
    return run << runBits | (feature.bits[run / 4] >> (run % 4 * 16) & ((1 << runBits) - 1));
}

using VotesByTurn = std::array<int, turnSteps>;

FeatureIndex::Guess bestTurn(int target, const VotesByTurn& votes) {
    // Steps are 20 degrees wide, so steps 2 and 3 span 40 to 80 and report 60. Steps 17 and 0 pair
    // up and report 360. A card without votes keeps turn 0.
    FeatureIndex::Guess best{target, 0, 0};
    // A tilted card turns its features by somewhat different angles, so neighbouring steps count together.
    for (int step = 0; step < turnSteps; ++step)
        if (const int sum = votes[step] + votes[(step + 1) % turnSteps]; sum > best.votes)
            best = {target, float(step + 1) * 360 / turnSteps, sum};
    return best;
}

}  // namespace

FeatureIndex::FeatureIndex(std::span<const CardTarget> targets)
    : targetCount_(int(targets.size())), bucketStart_((runs << runBits) + 1) {
    for (int target = 0; target < targetCount_; ++target)
        for (const Feature& feature : targets[target].features) known_.push_back({feature, target});

    for (const Known& known : known_)
        for (int run = 0; run < runs; ++run) ++bucketStart_[bucketOf(known.feature, run)];
    // Each entry now holds the end of its bucket. Filing below counts it down once per feature,
    // which leaves it at the start. The extra last entry is never counted down and closes the last
    // bucket.
    std::partial_sum(bucketStart_.begin(), bucketStart_.end(), bucketStart_.begin());
    filed_.resize(bucketStart_.back());
    for (std::uint32_t number = 0; number < known_.size(); ++number)
        for (int run = 0; run < runs; ++run) filed_[--bucketStart_[bucketOf(known_[number].feature, run)]] = number;
}

const FeatureIndex::Known* FeatureIndex::nearest(const Feature& seen) const {
    const Known* best = nullptr;
    int least = largestDifference;
    for (int run = 0; run < runs; ++run) {
        const std::uint32_t bucket = bucketOf(seen, run);
        for (std::uint32_t at = bucketStart_[bucket]; at < bucketStart_[bucket + 1]; ++at) {
            const Known& known = known_[filed_[at]];
            if (const int bits = difference(known.feature, seen); bits < least) {
                least = bits;
                best = &known;
            }
        }
    }
    return best;
}

std::vector<FeatureIndex::Guess> FeatureIndex::guess(std::span<const Feature> seen, int count) const {
    std::vector<VotesByTurn> votes(targetCount_);
    for (const Feature& feature : seen)
        if (const Known* match = nearest(feature))
            ++votes[match->target][int(turnBetween(match->feature, feature) * turnSteps / 360) % turnSteps];

    std::vector<Guess> guesses;
    for (int target = 0; target < targetCount_; ++target) guesses.push_back(bestTurn(target, votes[target]));
    // Stable, so cards with equal votes stay in the order of their targets. Cards without any
    // votes may still be among the guesses.
    std::ranges::stable_sort(guesses, std::greater(), &Guess::votes);
    guesses.resize(std::min(count, targetCount_));
    return guesses;
}

}  // namespace rz
