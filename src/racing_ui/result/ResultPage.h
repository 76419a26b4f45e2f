#pragma once

#include "racing_ui/result/RaceScore.h"
#include "widgets/Popup.h"

namespace rz::racing {

/// The end of a race: the place and its stars, what was earned, and the ways on.
class ResultPage : public Veil {
public:
    /// Scores the race, posts and saves it, and shows the page on the scene's screen.
    static void conclude(int trackNumber, int place, float time);

    ResultPage(const RaceScore& score, int racedTrack, int levelBefore);

private:
    void onEnable() override;
    Routine celebrate();

    void addPodium(const RaceScore& score);
    void addFigures(const RaceScore& score);
    void addLevel(const StatusCar& car, bool risen);
    void addWaysOn(int racedTrack);

    Ref<Plate> panel_;
    std::vector<Ref<Widget>> stars_;
    Ref<Widget> levelUp_;
    /// Where keys and pads start: on to the next track after a pass, otherwise another try.
    Ref<Widget> wayOn_;
    /// The stars wait until it has been answered.
    Ref<Widget> bannerRating;
};

}  // namespace rz::racing
