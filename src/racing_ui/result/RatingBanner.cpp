/*
 * Decides when to ask for a rating and builds the notice that asks.
 */
#include "racing_ui/result/RatingBanner.h"

#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "shell/backend/Addresses.h"
#include "widgets/Theme.h"

namespace rz::racing {
namespace {

constexpr int resultsBetweenPrompts = 4;

// The flag is set on the way to the store, so ratingIsDue stays false from then on, whether or not
// a rating is given.
void PlayStoreLink() {
    prefs().setInt("isRating", 1);
    application().openLink(address::storePage());
}

}  // namespace

bool ratingIsDue() {
    if (prefs().getInt("isRating") != 0) return false;
    const int played = prefs().getInt("PlayedTime");
    const bool due = played >= resultsBetweenPrompts;
    // Stored values 0 to 3 go up by one and give false; 4 gives true and starts again at 0. The
    // call itself counts, so make it once per result.
    prefs().setInt("PlayedTime", due ? 0 : played + 1);
    return due;
}

Popup& addRatingBanner(Widget& parent) {
    Notice& banner = addNotice(parent, "bannerRating", "Seru, kan?", "racing/hub/rating",
                               "Ajak Ayah atau Bunda memberi bintang untuk permainan ini, yuk!");
    banner.addChoice({"Nanti", "prop/hourglass-not-done", palette::blue});
    banner.addChoice({"Beri Nilai", "prop/star"}, PlayStoreLink);
    banner.addCloseButton();
    return banner;
}

}  // namespace rz::racing
