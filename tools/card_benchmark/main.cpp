/*
 * Measures how well the card finder recognises cards in synthetic frames, and fails the run if it
 * falls short. Each view of a card yields four searches: at the usual distance, held close, by a
 * finder that does not know the card, and in an empty room. Both worlds add to the same four
 * tallies, which are printed at the end and decide the exit status.
 */
#include <chrono>

#include <CLI/CLI.hpp>

#include "card_benchmark/Deck.h"
#include "card_benchmark/Snapshot.h"

namespace rz::card_benchmark {
namespace {

constexpr double leastRecognised = 0.95;
constexpr Vec2 usualHeights{0.35f, 0.7f}, closeHeights{0.7f, 1.1f};

struct Tally {
    int frames = 0, right = 0, wrong = 0;
    std::vector<double> milliseconds;

    // Only the search itself is timed. The first card found counts as right or wrong, and finding
    // nothing counts as neither. With no card expected, `shown` equals no target, so anything
    // found is wrong.
    void search(const CardFinder& finder, const CameraFrame& frame, std::optional<int> shown) {
        const auto start = std::chrono::steady_clock::now();
        const auto found = finder.find(frame);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frames;
        if (!found.empty()) ++(found.front().target == shown ? right : wrong);
    }

    // Sorting puts the times in order, so the percentiles can be read by index: 100 and 190 for
    // 200 frames. At least one frame must have been searched.
    void print(std::string_view what) {
        std::ranges::sort(milliseconds);
        fmt::print("{:<14} {:5} frames {:6.1f} % recognised {:3} wrong   median {:.1f} ms, 95th percentile {:.1f} ms\n",
                   what, frames, 100.0 * right / frames, wrong, milliseconds[frames / 2],
                   milliseconds[frames * 95 / 100]);
    }
};

struct Tallies {
    Tally known, close, unknown, empty;
};

/// Every second card of a deck, known to a finder that then meets the others. They share frames and characters with
/// those it knows, which makes them the hardest strangers.
CardFinder finderOfEveryOther(const Deck& deck, int first) {
    std::vector<CardTarget> half;
    for (int card = first; card < deck.size(); card += 2) half.push_back(deck.targets[card]);
    return CardFinder(half);
}

void tryDeck(const Deck& deck, int views, Random& random, Tallies& tallies) {
    // The first of the pair knows the odd cards and the second the even ones, so `card % 2` picks
    // the one that lacks the card: card 4 meets the finder of 1, 3, 5 and so on.
    const CardFinder finder(deck.targets), ignorant[]{finderOfEveryOther(deck, 1), finderOfEveryOther(deck, 0)};
    for (int card = 0; card < deck.size(); ++card) {
        const Image picture = deck.picture(card);
        for (int view = 0; view < views; ++view) {
            const CameraFrame frame = snapshot(&picture, Holding::atRandom(random, usualHeights), random);
            tallies.known.search(finder, frame, card);
            tallies.close.search(finder, snapshot(&picture, Holding::atRandom(random, closeHeights), random), card);
            tallies.unknown.search(ignorant[card % 2], frame, std::nullopt);
            tallies.empty.search(finder, snapshot(nullptr, {}, random), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace rz::card_benchmark

int main(int argc, char** argv) {
    using namespace rz::card_benchmark;

    int views = 10;
    std::uint64_t seed = 1;
    CLI::App app("Shows every card to the tracker as a poor webcam would see it, and counts what is recognised.");
    app.add_option("--views", views, "Frames of each card")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--seed", seed)->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    rz::Random random(seed);
    Tallies tallies;
    for (const char* world : {"castle", "racing"}) tryDeck(Deck(world), views, random, tallies);
    auto& [known, close, unknown, empty] = tallies;
    known.print("known cards");
    close.print("held close");
    unknown.print("unknown cards");
    empty.print("no card");
    // Misses count only for cards at the usual distance: of 400 frames, 380 must be right. A
    // single wrong card in any of the tallies fails the run, while misses of cards held close are
    // only printed.
    return known.right >= leastRecognised * known.frames && known.wrong + close.wrong + unknown.wrong + empty.wrong == 0
               ? 0
               : 1;
}
