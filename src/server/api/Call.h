#pragma once

#include "engine/core/DateTime.h"
#include "engine/net/Form.h"
#include "server/Rules.h"
#include "server/api/Draws.h"
#include "server/storage/Database.h"

namespace rz::server {

/// Unscoped, because it is also the number stored in the database.
enum World { racing = 0, castle = 1 };

using AccountId = int;

/// Thrown to end a command with this answer; what it wrote is undone. The game judges replies by the words they
/// contain, so a refusal never repeats the request and never holds the word "true".
struct Refusal {
    static constexpr int understood = 200, malformed = 400, notAllowed = 401, notFound = 404, tooLarge = 413,
                         broken = 500;

    std::string message;
    int status = understood;

    Json toJson() const { return Json::object({{"success", "false"}, {"message", message}}); }
};

Json success(std::string message, Json data = Json::object());

/// One command being answered: its form, and all that its handler may use.
struct Call {
    const Form& form;
    Database& db;
    const Rules& rules;
    DateTime now;
    World world;  ///< the one that the command belongs to, if any
    const std::string& hostUrl;
    const std::string& apiKey;
    Draws& draws;  ///< for new keys and codes

    bool has(std::string_view field) const { return !form[field].empty(); }
    /// These refuse a field that is missing or out of bounds.
    std::string text(std::string_view field, std::size_t longest = 200) const;
    int number(std::string_view field, int least, int most) const;
    /// Ids below `count`, joined by ",". There may be none.
    std::vector<int> ids(std::string_view field, int count) const;

    std::string today() const { return now.format("yyyy-MM-dd"); }
};

}  // namespace rz::server
