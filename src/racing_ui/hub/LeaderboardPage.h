#pragma once

#include "racing_ui/hub/Page.h"
#include "shell/boards/BoardView.h"

namespace rz::racing {

/// The monthly, grand and referral boards, and once a run the banner of the prizes.
class LeaderboardPage : public Page {
public:
    explicit LeaderboardPage(Hub& hub);

private:
    void opened() override;
    void refresh();
    Routine fetch();
    Routine BannerHadiah();

    Ref<BoardView> board_;
    Ref<Label> yourrank, yourscore;
    RoutineHandle fetching_;
};

}  // namespace rz::racing
