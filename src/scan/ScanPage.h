#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"
#include "scan/Viewfinder.h"
#include "widgets/Plate.h"

namespace rz::scan {

/// What a scan brought. It springs up beside the viewfinder, so that the figure on the card stays in sight.
class RewardCard : public Plate {
public:
    enum class News { Good, Old };
    RewardCard(News news, std::string message);

    Ref<PictureBox> picture;
    Ref<Label> name, message;

private:
    void onEnable() override;

    News news_;
};

/// What the scan screens of both worlds share: the viewfinder, a guide beside it, and a word to the parents.
class ScanPage : public Widget {
public:
    /// `world` is "castle" or "racing".
    ScanPage(const std::string& world, std::function<void()> onBack);

    Ref<Viewfinder> viewfinder;
    Ref<Widget> back;
    /// Asks for a parent's company, until it is closed.
    Ref<Widget> warning;
    /// Room for the world's guide, under its speech bubble.
    Ref<Widget> guide;
    /// How much of the collection the player has.
    Ref<Label> tally;

    /// It begins hidden.
    RewardCard& addRewardCard(std::string name, RewardCard::News news, std::string message);

private:
    void update() override;
    void addWarning();

    Ref<Label> speech_;
    std::vector<Ref<RewardCard>> rewards_;
    Ref<Widget> side_;
};

}  // namespace rz::scan
