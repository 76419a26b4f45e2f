#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace rz::workshop {

/// The reply to a login by cloud identity alone.
struct JsonResponse {
    /// The keys and the token are never to be logged.
    struct DetailInfoLoginResponse {
        std::string parent_uname, user_key, user_name, birthday, gender, access_token, gids, email, userToken;
        int castle_scores = 0, vrumbo_scores = 0;
        RZ_FIELDS(parent_uname, user_key, user_name, birthday, gender, access_token, gids, email, userToken,
                  castle_scores, vrumbo_scores)
    };
    struct LoginResponse {
        std::string message;
        DetailInfoLoginResponse data;
        RZ_FIELDS(message, data)
    };
};

}  // namespace rz::workshop
