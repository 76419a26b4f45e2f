#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

// The backend's short replies. `success`, `status` and `is_show` carry "true" or "false" as text.
namespace rz {

struct ServerStat {
    std::string status, is_show, message;
    RZ_FIELDS(status, is_show, message)
};

struct FormRespon {
    std::string success, message;
    RZ_FIELDS(success, message)
};

struct ScoreTotals {
    int all_score = 0;   ///< the account's total in that world
    int area_score = 0;  ///< its total in the area asked about
    RZ_FIELDS(all_score, area_score)
};

struct ScoreRespon {
    std::string success, message;
    ScoreTotals data;
    RZ_FIELDS(success, message, data)
};
using RefreshScore = ScoreRespon;

struct onlineScore {
    std::string message;
    ScoreTotals data;
    RZ_FIELDS(message, data)
};

struct JsonSaveData {
    struct Data {
        std::string user_data;  ///< a save record's JSON; empty when the server holds none
        RZ_FIELDS(user_data)
    };
    std::string message;
    Data data;
    RZ_FIELDS(message, data)
};

/// What a racing receipt code gave.
struct JsonUniqueCode {
    struct Data {
        std::string marker_id;  ///< the unlocked marker, or the bonus points
        RZ_FIELDS(marker_id)
    };
    std::string message;
    Data data;
    RZ_FIELDS(message, data)
};

/// What a castle receipt code gave.
struct responseCode {
    struct Data {
        int marker_id = -1;  ///< the unlocked marker; above the last marker, bonus points; negative for none
        RZ_FIELDS(marker_id)
    };
    std::string message;
    Data data;
    RZ_FIELDS(message, data)
};

/// The castle markers' counts, in marker order.
struct JsonMarker {
    struct Marker {
        std::string marker_id;
        int unlock = 0, daily = 0, total = 0;
        RZ_FIELDS(marker_id, unlock, daily, total)
    };
    std::string message;
    std::vector<Marker> data;
    RZ_FIELDS(message, data)
};

struct Banner {
    struct Data {
        bool is_event = false;
        std::string path_event;  ///< address of the picture
        std::string link_event;
        RZ_FIELDS(is_event, path_event, link_event)
    };
    std::string message;
    Data data;
    RZ_FIELDS(message, data)
};

}  // namespace rz
