#pragma once

#include "engine/scene/Component.h"
#include "records/replies/Leaderboards.h"

/// Shapes that were drafted for requests, replies and a claw toy, and that wait for a use.
namespace rz::workshop::drafts {

struct Level {
    std::string message;
    std::vector<int> data;
    RZ_FIELDS(message, data)
};

struct Login {
    std::string cid = "10001";
    RZ_FIELDS(cid)
};

using Data = JsonLeaderBoard::Data;

struct UserGoogleLoginData {
    std::string gids, userToken, email;
    RZ_FIELDS(gids, userToken, email)
};

struct Insight {
    std::string judul, isi;
    RZ_FIELDS(judul, isi)
};

class RobotBallScript : public Component {};
class UICenterOnClick : public Component {};

}  // namespace rz::workshop::drafts
