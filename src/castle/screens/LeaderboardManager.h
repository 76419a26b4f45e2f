#pragma once

#include "shell/boards/BoardView.h"
#include "widgets/BannerPopup.h"

namespace rz::castle {

struct LeaderboardClass {
    std::string userName;
    int Rangking = 0, Score = 0;
};

struct LeaderboardClassPlayer {
    std::string userNamePlayer;
    int RangkingPlayer = 0, ScorePlayer = 0;
};

/// A board that does not come from the backend.
struct LeaderBoardData {
    std::vector<LeaderboardClass> TopTen;
    LeaderboardClassPlayer UserRank;
};

/// The castle's monthly, grand and referral boards.
class LeaderboardManager : public Widget {
public:
    LeaderboardManager();

    /// Opens the competition's terms.
    static void Hyperlink();
    /// Takes the place of the board that is showing, until another is chosen.
    void showTopTen(const LeaderBoardData& board);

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
