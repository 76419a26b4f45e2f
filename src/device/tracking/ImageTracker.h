#pragma once

#include "device/tracking/CardFinder.h"
#include "engine/routine/Future.h"

namespace rz {

enum class TrackingOption {
    Normal = 1,
    Extended = 2,  ///< a card that is lost is taken to lie still for a while
    Multi = 4,     ///< several cards at once
};

/// A card in view.
struct Trackable {
    std::string name;
    int id;
    CardPose pose;
};

/// Follows cards from frame to frame. The search runs off the main thread, one frame at a time, so the game never
/// waits for it.
class ImageTracker {
public:
    TrackingOption option = TrackingOption::Normal;

    /// `names` are baked targets, such as "castle/cards/12". A card's id is its place among them.
    void load(std::vector<std::string> names);
    void start() { running_ = true; }
    void stop();

    /// Call once a frame with what the camera sees, or null. Returns the cards in view as last known.
    const std::vector<Trackable>& update(const SharedFrame& frame);

private:
    void accept(const std::vector<FoundCard>& found);
    void search(const SharedFrame& frame);
    void forget();

    std::vector<std::string> names_;
    Future<std::shared_ptr<const CardFinder>> finder_;
    std::optional<Future<std::vector<FoundCard>>> search_;
    SharedFrame searched_;
    std::vector<Trackable> inView_;
    long lastSeenAt_ = 0;
    bool running_ = false;
    bool missing_ = false;  ///< the last search found nothing
};

}  // namespace rz
