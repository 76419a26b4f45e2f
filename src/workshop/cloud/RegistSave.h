#pragma once

#include "device/cloud/CloudGames.h"

/// The one cloud saved game, as the older and the second gateway both handle it.
namespace rz::workshop::RegistSave {

Task<std::optional<SavedGame>> open();
/// Logs how it went.
Routine commit(SavedGame game, std::string text);
/// Opens and deletes it, and says whether it is gone.
Task<bool> remove();

/// Every other character becomes a question mark.
std::string asAscii(std::string_view text);

}  // namespace rz::workshop::RegistSave
