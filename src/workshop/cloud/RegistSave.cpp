/*
 * Opens, commits and deletes the saved game under one fixed name, so both gateways work on the
 * same one.
 */
#include "workshop/cloud/RegistSave.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "shell/cloud/GooglePlayManager.h"

namespace rz::workshop::RegistSave {

Task<std::optional<SavedGame>> open() { return cloudGames().open(std::string(GooglePlayManager::savedGameName)); }

Routine commit(SavedGame game, std::string text) {
    const std::string description = "Saved at " + wallClock().now().format("yyyy-MM-dd HH:mm:ss");
    const bool committed = co_await cloudGames().commit(game, asAscii(text), description);
    log::info("Update Save Cloud = {}", committed ? "Success" : "InternalError");
}

Task<bool> remove() {
    const auto game = co_await open();
    // The short circuit keeps the deletion from running on a game that did not open.
    if (!game || !co_await cloudGames().remove(*game)) co_return false;
    log::info("Successfully delete savefile");
    co_return true;
}

std::string asAscii(std::string_view text) {
    constexpr char32_t lastAscii = 127;
    std::string ascii;
    // Works on decoded characters, not bytes: an accented e takes two bytes in UTF-8 but yields a
    // single question mark.
    for (const char32_t character : decodeUtf8(text)) ascii += character <= lastAscii ? char(character) : '?';
    return ascii;
}

}  // namespace rz::workshop::RegistSave
