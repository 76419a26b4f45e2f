#pragma once

#include "engine/core/Json.h"
#include "engine/storage/Files.h"

namespace rz::server {

/// What whoever runs the backend decides. content/host/rules.json explains each.
struct Rules {
    struct Event {
        bool running = false;
        std::string picture, link;
        RZ_FIELDS(running, picture, link)
    };
    struct ReceiptCode {
        std::string code, transaction;
        std::optional<int> marker;
        int points = 0;
        RZ_FIELDS(code, transaction, marker, points)
    };

    Json status;
    int oldestAppVersion = 0;
    Event event;
    std::vector<ReceiptCode> racingCodes, castleCodes;
    RZ_FIELDS(status, oldestAppVersion, event, racingCodes, castleCodes)

    /// From the racing world's own badge table, so that the points credited are the points shown.
    std::vector<int> racingBadgeRewards;
    /// How many there are in the table that the cards are printed from.
    int castleCards = 0, castlePackagings = 0;

    /// The baked rules, with the data folder's rules.json laid over them if there is one.
    static Rules load(const Path& bakedFolder, const Path& dataFolder);
};

}  // namespace rz::server
