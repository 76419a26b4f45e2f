/*
 * Holds plain pet records and two sound holders with no behaviour of their own; only the first
 * record lists its fields with RZ_FIELDS, once per pet and once for the list around them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Fields.h"

/// Earlier shapes of a pet's record, and holders of sounds, that wait for a use.
namespace rz::workshop::drafts {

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

// The id is a float here but an int in InfoDetail, so converting between them is exact only up to
// 16,777,216.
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
    std::vector<petvariabelScript> datapetlist;
};

struct AudioManagerPendry : Component {
    Ref<SoundSource> BGMPlayer, SFXPlayer;
};

struct SoundManager : Component {
    Ref<SoundSource> BGM;
};

}  // namespace rz::workshop::drafts
