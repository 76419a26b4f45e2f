#pragma once

#include "racing_ui/kit/KitPage.h"

namespace rz::racing {

class LoadAScene;
class objStamp;
class ResultRow;
class UpdateSpriteScale;

/// The kit's result page: the finishing order as the cars come in and, in a championship, the standings after it.
class TimeResult : public KitPage {
public:
    /// `goOn` leads to the screen before the championship's next race.
    TimeResult(LoadAScene& loading, std::function<void()> goOn);

private:
    void start() override;
    void update() override;

    void addButtons(LoadAScene& loading, const std::function<void()>& goOn);
    void addMedal();
    void fillNextRow(int car);
    void VKT_NextTrackOrRestartChampionship();
    void VKT_NextTrackOrRestartChampionship_Part2();
    void checkUnlock(int leadingCar);

    std::vector<Ref<ResultRow>> rows_;
    std::vector<int> listCarPosition;  ///< the car of each filled row
    Ref<Label> txt_ScreenTitle, medalText_;
    Ref<objStamp> stamp_;
    Ref<UpdateSpriteScale> updateSpriteScale;
    Ref<Widget> grp_Medal;
    Ref<Button> btn_MainMenu, btn_NextPage, btn_NextTrack, btn_RestartChampionship, btn_Restart;
};

}  // namespace rz::racing
