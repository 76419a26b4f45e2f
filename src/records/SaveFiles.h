#pragma once

#include <optional>

#include "engine/storage/FileWriter.h"
#include "records/LumoraCastlePlayerData.h"
#include "records/RegisteredClass.h"
#include "records/VrumboPlayerData.h"

// The three save files in the profile folder, in MS-NRBF.
//
// A load is empty when the file is missing. A file that cannot be understood is set aside and counts as missing.
// A save replaces the file whole, on the file writer's thread; one that fails is logged and leaves the old file.
namespace rz {

inline constexpr std::string_view accountFileName = "Register.dat";
inline constexpr std::string_view castleFileName = "PrincesssPlayerSaveBinary.dat";
inline constexpr std::string_view racingFileName = "save.dat";

std::optional<RegisteredClass> loadAccountFile();
FileWrite saveAccountFile(const RegisteredClass& record);

std::optional<LumoraCastlePlayerData> loadCastleFile();
FileWrite saveCastleFile(const LumoraCastlePlayerData& record);

std::optional<VrumboPlayerData> loadRacingFile();
FileWrite saveRacingFile(const VrumboPlayerData& record);

}  // namespace rz
