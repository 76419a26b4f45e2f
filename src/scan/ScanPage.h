#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"
#include "scan/Viewfinder.h"
#include "widgets/Button.h"
#include "widgets/Plate.h"

namespace rz::scan {

/// What a scan brought. It springs up beside the viewfinder, so that the figure on the card stays in sight.
class RewardCard : public Plate {
public:
    enum class News { Good, Old };
    RewardCard(News news, std::string message);

    Ref<PictureBox> picture;
    Ref<Label> name, message;
    /// Under the name, what kind of pet it is; no text for anything else.
    Ref<Label> kind;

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
    /// The page's buttons, which a photo leaves out.
    Ref<Widget> controls;
    /// Asks for a parent's company, until it is closed or a card is found.
    Ref<Widget> warning;
    /// Room for the world's guide, under its speech bubble.
    Ref<Widget> guide;
    /// How much of the collection the player has.
    Ref<Label> tally;
    /// Steps through the ways of tracking. It shows while the camera sees something.
    Ref<Button> mode;
    /// What the guide asks for while no card is in view.
    std::string request = "Tunjukkan kartumu ke kamera!";

    /// It begins hidden.
    RewardCard& addRewardCard(std::string name, RewardCard::News news, std::string message);

private:
    void update() override;
    void addWarning();
    std::string advice() const;

    Ref<Label> speech_;
    std::vector<Ref<RewardCard>> rewards_;
    Ref<Widget> side_;
    float searchedSeconds_ = 0;  ///< for which a still picture has shown no card
};

}  // namespace rz::scan
