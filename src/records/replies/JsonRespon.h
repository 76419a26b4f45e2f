#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "records/replies/Loose.h"

namespace rz {

/// The reply to a login or a registration. Its lists are as long as the server made them, so check an index. An entry
/// of the wrong kind reads as empty and costs the family nothing else of the reply.
struct JsonRespon {
    /// The racing score of each track.
    struct TrackScores {
        int game0 = 0, game1 = 0, game2 = 0, game3 = 0, game4 = 0, game5 = 0, game6 = 0, game7 = 0, game8 = 0,
            game9 = 0, game10 = 0, game11 = 0, game12 = 0, game13 = 0, game14 = 0;
        RZ_FIELDS(game0, game1, game2, game3, game4, game5, game6, game7, game8, game9, game10, game11, game12, game13,
                  game14)
    };

    /// Last month's winners.
    struct Monthly {
        std::string is_show;                                                     ///< "true" shows the winners banner
        std::string message;                                                     ///< the month's name
        std::vector<Loose<std::string>> castle_leaderboard, vrumbo_leaderboard;  ///< names
        RZ_FIELDS(is_show, message, castle_leaderboard, vrumbo_leaderboard)
    };

    struct GrandRow {
        std::string parent_uname, userName, badge_winner;
        int game_score = 0, game_store = 0, Score = 0, Rangking = 0;
        RZ_FIELDS(parent_uname, userName, badge_winner, game_score, game_store, Score, Rangking)
    };

    struct Grandly {
        std::string is_show, message;
        std::vector<Loose<GrandRow>> castle_leaderboard, vrumbo_leaderboard;
        RZ_FIELDS(is_show, message, castle_leaderboard, vrumbo_leaderboard)
    };

    struct Referral {
        std::vector<Loose<std::string>> downline;  ///< names of the invited families
        std::string score;
        RZ_FIELDS(downline, score)
    };

    /// How many families were invited (`downline`), and how many of them have completed their missions.
    struct DownlineStatus {
        std::string missions, downline;
        RZ_FIELDS(missions, downline)
    };

    struct Data {
        std::string gids;
        std::string email;  ///< not empty for a family whose saves also go to the cloud
        std::string parent_uname;
        std::string user_key;  ///< secret: opens the account's data
        std::string user_name, birthday, propinsi, gender, referral_code;
        std::string access_token;                                      ///< secret: signs score posts
        std::vector<Loose<std::string>> vrumbo_marker, castle_marker;  ///< by marker id; above "0" when owned
        std::vector<Loose<int>> vrumbo_badge, castle_badge;            ///< by badge; 1 when claimed
        TrackScores vrumbo_scores;
        Monthly monthly;
        Grandly grandly;
        std::vector<Loose<int>> vrumbo_ticket_marker, castle_ticket_marker;  ///< marker ids unlocked by receipt codes
        std::vector<Loose<int>> vrumbo_marker_levels;                        ///< by marker id
        Referral referral;
        DownlineStatus downline_status;
        std::string upline_name;  ///< the inviting family
        RZ_FIELDS(gids, email, parent_uname, user_key, user_name, birthday, propinsi, gender, referral_code,
                  access_token, vrumbo_marker, castle_marker, vrumbo_badge, castle_badge, vrumbo_scores, monthly,
                  grandly, vrumbo_ticket_marker, castle_ticket_marker, vrumbo_marker_levels, referral, downline_status,
                  upline_name)
    };

    std::string message;
    Data data;
    RZ_FIELDS(message, data)
};

}  // namespace rz
