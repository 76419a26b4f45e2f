/*
 * Adds a row of stars and a play button for a sound to carousel items. Neither class keeps a
 * counter or flag of its own: the stars' grey marks tell how many are lit, and the source tells
 * whether the clip plays.
 */
#include "racing_ui/carousel/Companions.h"

#include "widgets/Basics.h"

namespace rz::Carousel {

constexpr const char *notPlayingSprite = "ui/icon/play", *playingSprite = "ui/icon/pause";

UpdateMenuItemOnClick::UpdateMenuItemOnClick(std::string titleText, Label& debugText)
    : titleText_(std::move(titleText)), debugText_(debugText) {
    for (const Anchor place : {Anchor::Left, Anchor::Center, Anchor::Right})
        stars_.emplace_back(addPicture(*this, {.anchor = place, .stretch = {0.3f, 1}}, "prop/star"))->grey = true;
}

void UpdateMenuItemOnClick::UpdateStar() {
    debugText_->setText("Load: {}", titleText_);
    // With one star lit, the search stops at the second; once all three are lit it reaches the end
    // and nothing changes.
    const auto unlit = std::ranges::find_if(stars_, [](const auto& star) { return star->grey; });
    if (unlit != stars_.end()) (*unlit)->grey = false;
}

CarouselAudioPlayer::CarouselAudioPlayer(std::string clip)
    : PictureBox(notPlayingSprite), source_(node().add<SoundSource>(Sound{.clip = std::move(clip), .loop = true})) {}

void CarouselAudioPlayer::Activate() {
    if (source_.isPlaying()) return Deactivate();
    source_.play();
    picture = playingSprite;
}

void CarouselAudioPlayer::Deactivate() {
    source_.stop();
    picture = notPlayingSprite;
}

}  // namespace rz::Carousel
