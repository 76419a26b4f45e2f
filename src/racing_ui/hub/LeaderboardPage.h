#pragma once

#include "racing_ui/hub/Page.h"
#include "records/replies/Leaderboards.h"
#include "shell/backend/Commands.h"
#include "widgets/ScrollView.h"

namespace rz::racing {

/// The monthly, grand and referral boards, and once a run the banner of the prizes.
class LeaderboardPage : public Page {
public:
    explicit LeaderboardPage(Hub& hub);

private:
    void opened() override;
    void switchTo(backend::Board kategori);
    Routine fetch();
    void addRow(int rank, const JsonLeaderBoard::Row& entry);
    Routine BannerHadiah();

    backend::Board kategori_ = backend::Board::Monthly;
    RoutineHandle fetching_;
    Ref<ScrollView> leaderboardlist;
    Ref<Label> yourrank, yourscore, status_;
};

}  // namespace rz::racing
