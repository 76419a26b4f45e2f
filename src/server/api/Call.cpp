/*
 * Reads form fields under limits and builds the successful reply. Handlers need no checks of their
 * own for missing, overlong or out-of-range fields, because these end the command with a refusal.
 */
#include "server/api/Call.h"

#include "engine/core/Text.h"

namespace rz::server {
namespace {

constexpr std::size_t longestIdList = 2000;

Refusal invalid(std::string_view field) {
    return {fmt::format("Error invalid parameter {}", field), Refusal::malformed};
}

int numberWithin(std::string_view field, std::string_view text, int least, int most) {
    const auto number = parseInt(text);
    if (!number || *number < least || *number > most) throw invalid(field);
    return *number;
}

}  // namespace

Json success(std::string message, Json data) {
    return Json::object({{"success", "true"}, {"message", std::move(message)}, {"data", std::move(data)}});
}

std::string Call::text(std::string_view field, std::size_t longest) const {
    // An empty field counts as missing, because `has` looks at the content.
    if (!has(field)) throw Refusal{fmt::format("Error missing parameter {}", field), Refusal::malformed};
    if (form[field].size() > longest) throw invalid(field);
    return std::string(form[field]);
}

int Call::number(std::string_view field, int least, int most) const {
    return numberWithin(field, text(field), least, most);
}

// One bad id refuses the whole list. Repeated ids stay in it, so callers must cope with them.
std::vector<int> Call::ids(std::string_view field, int count) const {
    std::vector<int> ids;
    if (!has(field)) return ids;
    for (const std::string& id : split(text(field, longestIdList), ','))
        ids.push_back(numberWithin(field, id, 0, count - 1));
    return ids;
}

}  // namespace rz::server
