/*
 * Declares plain data records with default values, some of which list their members through
 * RZ_FIELDS.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "records/replies/Leaderboards.h"
#include "shell/scenes/ParentInsight.h"

/// Shapes that were drafted for requests, replies and a pet's record, and that wait for a use.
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

using Insight = ParentInsight::Entry;

// Each pet is one entry of data, so a single pet still comes as a list of one.
struct PetVariabelJson {
    struct InfoDetail {
        std::string PetName;
        int petID = 0, petLevel = 0;
        float petHunger = 0, petHygiene = 0, petHappiness = 0, petExperience = 0;
        RZ_FIELDS(PetName, petID, petLevel, petHunger, petHygiene, petHappiness, petExperience)
    };

    std::vector<InfoDetail> data;
    RZ_FIELDS(data)
};

// Base of a chain in which petvariabelScript adds the level and PetVariabel the experience. Unlike
// InfoDetail, it keeps petID as a float.
struct PetVariableBaru {
    std::string petName;
    float petID = 0, petHunger = 0, petHygiene = 0, petHappines = 0;
    float MaxpetHunger = 0, MaxpetHygiene = 0, MaxpetHappines = 0;
};

struct petvariabelScript : PetVariableBaru {
    float petLevel = 0;
};

struct PetVariabel : petvariabelScript {
    float petExperience = 0;
};

struct PetData {
    // Holds its entries by value, so a PetVariabel put in here is cut down to its base and loses
    // petExperience.
    std::vector<petvariabelScript> datapetlist;
};

}  // namespace rz::workshop::drafts
