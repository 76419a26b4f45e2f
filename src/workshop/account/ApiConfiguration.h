#pragma once

#include <optional>
#include <string>

#include "engine/routine/Task.h"

/// The second account client. It posts to an address of its own, keeps off the screen, and knows only the login state
/// of `NewRegisterManager`. An outcome is one of the codes below, or else the server's own words.
namespace rz::workshop::ApiConfiguration {

namespace code {
inline constexpr std::string_view success = "1", exists = "505";
/// Also for a reply that cannot be read.
inline constexpr std::string_view noConnection = "403";
inline constexpr std::string_view mustUpdate = "0", notAccepted = "2";    ///< of a login
inline constexpr std::string_view parentExists = "2", childExists = "3";  ///< of a registration
}  // namespace code

enum class Deletion { Deleted = 1, Refused = 505, NoConnection = 403 };

Task<std::string> CheckParentUname(std::string parentName);
Task<std::string> CheckEmailUser(std::string email);
Task<std::string> Upgrade();
Task<std::string> RegisterUser();
/// Every readable reply replaces `NewRegisterManager::sign`.
Task<std::string> Login();
/// The reply as it came, to be read as a `LoginResponse`. Empty without one.
Task<std::optional<std::string>> LoginServer(std::string gids, std::string googleToken);
Routine UploadFileSave(std::string userkey, std::string savetext);
/// Empty when the reply says neither yes nor no.
Task<std::optional<Deletion>> DeleteSaveFileServer(std::string gids, std::string tokens);

/// How the screens word an outcome that they have no answer to.
inline std::string unexpected(const std::string& outcome) { return "ERROR WITH RESPON " + outcome; }

}  // namespace rz::workshop::ApiConfiguration

namespace rz::workshop::ApiData {

/// The development login: the reply if it accepts the pair, "ERROR LOGIN" without a connection, and else nothing.
Task<std::optional<std::string>> LoginUser(std::string username, std::string password);

}  // namespace rz::workshop::ApiData
