#pragma once

#include "shell/boards/BoardView.h"
#include "widgets/BannerPopup.h"

namespace rz::castle {

/// The castle's monthly, grand and referral boards.
class LeaderboardManager : public Widget {
public:
    LeaderboardManager();

private:
    static inline bool bannerHadiahMuncul = false;

    void onEnable() override;
    void ChangeLeaderboardPage();
    Routine InitializeData(backend::Board board);
    Routine BannerHadiah();

    Ref<BoardView> board_;
    Ref<Label> TextuserRank_;
    Ref<BannerPopup> bannerHadiahGO_;
    RoutineHandle loading_;
};

}  // namespace rz::castle
