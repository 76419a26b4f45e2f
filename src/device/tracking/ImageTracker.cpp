/*
 * Keeps the list of cards in view up to date from searches that run in the background, at most one
 * at a time. Each update first takes in a finished search, then starts another if the frame is not
 * the one searched last. What a search found therefore shows in a later update than the one that
 * began it. Loading, stopping or an update without a frame drops the pending search and empties
 * the list.
 */
#include "device/tracking/ImageTracker.h"

#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "engine/routine/Background.h"

namespace rz {
namespace {

/// A shaking hand blurs a few frames. The card must not count as gone then, and be rewarded again as it returns.
constexpr int graceFrames = 40, extendedGraceFrames = 180;
constexpr int mostAtOnce = 3;

}  // namespace

void ImageTracker::load(std::vector<std::string> names) {
    // A pending search must go before the names change, as its results are places among the old
    // names.
    forget();
    names_ = std::move(names);
    std::vector<Bytes> baked;
    for (const std::string& name : names_) baked.push_back(assets().read(name + std::string(CardTarget::ending)));
    finder_ = background().run([baked = std::move(baked)] {
        std::vector<CardTarget> targets;
        for (const Bytes& bytes : baked) targets.push_back(fromBinary<CardTarget>(bytes));
        return std::make_shared<const CardFinder>(std::move(targets));
    });
}

void ImageTracker::stop() {
    running_ = false;
    forget();
}

const std::vector<Trackable>& ImageTracker::update(const SharedFrame& frame) {
    if (!running_ || !frame) {
        forget();
        return inView_;
    }
    // Emptying search_ here lets the next line start a new search in the same update.
    if (search_ && search_->ready()) accept(std::exchange(search_, std::nullopt)->get());
    if (!search_ && frame != searched_ && finder_.ready() && finder_.get()) search(frame);
    return inView_;
}

void ImageTracker::search(const SharedFrame& frame) {
    searched_ = frame;
    const int most = option == TrackingOption::Multi ? mostAtOnce : 1;
    const auto followed = inView_.empty() ? std::nullopt : std::optional(inView_.front().id);
    // The task holds its own shares of the finder and the frame, so both outlive a load() or a new
    // frame in the meantime.
    search_ = background().run(
        [finder = finder_.get(), frame, most, followed] { return finder->find(*frame, most, followed); });
}

void ImageTracker::accept(const std::vector<FoundCard>& found) {
    const int grace = option == TrackingOption::Extended ? extendedGraceFrames : graceFrames;
    const bool wasMissing = std::exchange(missing_, found.empty());
    // The list stays as it was. In Normal, a card last seen at frame 100 survives empty results up
    // to frame 139 and goes with one at 140. A frame that was not filmed gets no grace.
    if (missing_ && searched_->filmed && gameTime().frame() - lastSeenAt_ < grace) return;

    // When another card follows, the missing one had really gone, and that moment of nothing is still to be told.
    const auto isKnown = [this](const FoundCard& card) {
        return std::ranges::count(inView_, card.target, &Trackable::id) > 0;
    };
    const bool swapped = wasMissing && !inView_.empty() && std::ranges::none_of(found, isKnown);
    inView_.clear();
    if (swapped) {
        // Forgetting the frame lets update() search it again at once, while it returns the empty
        // list this time.
        searched_ = nullptr;
        return;
    }
    for (const FoundCard& card : found) inView_.push_back({names_[card.target], card.target, card.pose});
    if (!found.empty()) lastSeenAt_ = gameTime().frame();
}

void ImageTracker::forget() {
    search_.reset();
    searched_ = nullptr;
    inView_.clear();
}

}  // namespace rz
