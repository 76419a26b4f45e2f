#pragma once

#include <string_view>

// The names on the message bus, each with the payload it carries.
namespace rz::TvMessageCenter {

inline constexpr std::string_view STEP_1_PREPARE = "STEP_1_PREPARE";
inline constexpr std::string_view STEP_2_PREPARE = "STEP_2_PREPARE";
inline constexpr std::string_view AA_NEW_UPDATE_SIZE = "AA_NEW_UPDATE_SIZE";              ///< text
inline constexpr std::string_view AA_TOTAL_ASSET_COUNT = "AA_TOTAL_ASSET_COUNT";          ///< int
inline constexpr std::string_view AA_LOADED_ASSET = "AA_LOADED_ASSET";                    ///< int
inline constexpr std::string_view AA_QV_UPDATE_PERCENTAGE = "AA_QV_UPDATE_PERCENTAGE";    ///< float, 0 to 1
inline constexpr std::string_view AA_ZR_UPDATE_PERCENTAGE = "AA_ZR_UPDATE_PERCENTAGE";    ///< float, 0 to 1
inline constexpr std::string_view AA_FINISH_LOAD = "AA_FINISH_LOAD";                      ///< int
inline constexpr std::string_view AA_STARTINITIALIZE = "AA_STARTINITIALIZE";              ///< int: a ContentRequest
inline constexpr std::string_view AA_FINISHINITITALIZE = "AA_FINISHINITITALIZE";          ///< int: the world
inline constexpr std::string_view AA_GETDOWNLOADSIZE_QV = "AA_GETDOWNLOADSIZE_QV";        ///< int64_t bytes
inline constexpr std::string_view AA_GETDOWNLOADSIZE_ZR = "AA_GETDOWNLOADSIZE_ZR";        ///< int64_t bytes
inline constexpr std::string_view AA_DOWNLOADPERCENTAGE_QV = "AA_DOWNLOADPERCENTAGE_QV";  ///< int, 1 to 101
inline constexpr std::string_view AA_DOWNLOADPERCENTAGE_ZR = "AA_DOWNLOADPERCENTAGE_ZR";  ///< int, 1 to 101
inline constexpr std::string_view AA_UPDATETEXT_QV = "AA_UPDATETEXT_QV";                  ///< text
inline constexpr std::string_view AA_UPDATETEXT_ZR = "AA_UPDATETEXT_ZR";                  ///< text
inline constexpr std::string_view TERM_CONDITION_SELECTED = "TERM_CONDITION_SELECTED";
inline constexpr std::string_view ANIMATION_ENDTOUCH = "ANIMATION_ENDTOUCH";
inline constexpr std::string_view GOOGLE_LOGIN_END = "GOOGLE_LOGIN_END";  ///< the login data
inline constexpr std::string_view NEW_PLAYER_START = "NEW_PLAYER_START";
inline constexpr std::string_view LOAD_SAVEFILE = "LOAD_SAVEFILE";      ///< int
inline constexpr std::string_view DELETE_SAVEFILE = "DELETE_SAVEFILE";  ///< int
inline constexpr std::string_view UPDATE_DEBUG_UI = "UPDATE_DEBUG_UI";  ///< text

}  // namespace rz::TvMessageCenter
