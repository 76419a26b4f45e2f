/*
 * Holds the shape of the backend's racing and castle leaderboard replies. Both nest alike: a
 * message beside a data part, which holds the rows of the board and the player's own standing.
 * Each struct hands its members to RZ_FIELDS by name, so a new member also needs a place in that
 * list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace rz {

/// A racing leaderboard.
struct JsonLeaderBoard {
    // Score is text here but a number in the castle's row, so the two rows can't share code that
    // compares scores.
    struct Row {
        std::string parent_uname, userName, badge_winner, total_downline, Score;
        int game_store = 0, game_total = 0, ranks = 0;
        RZ_FIELDS(parent_uname, userName, badge_winner, total_downline, Score, game_store, game_total, ranks)
    };
    struct SelfRanks {
        std::string userNamePlayer, RankingPlayer;
        int ScorePlayer = 0;
        RZ_FIELDS(userNamePlayer, RankingPlayer, ScorePlayer)
    };
    struct Data {
        std::vector<Row> leaderboard;
        SelfRanks self_ranks;
        RZ_FIELDS(leaderboard, self_ranks)
    };
    std::string message;
    Data data;
    RZ_FIELDS(message, data)
};

/// A castle leaderboard. Its `badge_winner` and `userNamePlayer` have no fixed type and are not read.
struct Princessliderboard {
    struct Row {
        std::string parent_uname, userName;
        int game_score = 0, game_store = 0, Score = 0, Rangking = 0;
        std::string total_downline;
        RZ_FIELDS(parent_uname, userName, game_score, game_store, Score, Rangking, total_downline)
    };
    // Holds no user name, unlike the racing counterpart.
    struct SelfRanks {
        std::string RankingPlayer;
        int ScorePlayer = 0;
        RZ_FIELDS(RankingPlayer, ScorePlayer)
    };
    struct Data {
        std::vector<Row> leaderboard;
        SelfRanks self_ranks;
        RZ_FIELDS(leaderboard, self_ranks)
    };
    std::string message;
    Data data;
    RZ_FIELDS(message, data)
};

}  // namespace rz
