#include "hardening/Wild.h"

#include "engine/core/Text.h"

namespace rz {
namespace {

bool isNumeral(const Json& value) { return value.isText() && parseInt(value.text()); }

/// The largest values that are still read, since a larger one only has the whole document refused.
Json extreme(const Json& value, int whole, double real) {
    if (value.isNumber()) return value.isInteger() ? Json(whole) : Json(real);
    return isNumeral(value) ? std::to_string(whole) : value;
}

Json huge(const Json& value) { return value.isFlag() ? true : extreme(value, std::numeric_limits<int>::max(), 3e38); }
Json negative(const Json& value) { return extreme(value, std::numeric_limits<int>::min(), -3e38); }
Json zero(const Json& value) { return extreme(value, 0, 0); }

Json wrongType(const Json& value) {
    if (value.isNumber() || value.isFlag()) return "banyak";
    if (isNumeral(value)) return Json::Array{value};
    return value.isArray() ? Json::object() : value;
}

/// Every second entry of a list, which gains one so that even a list of one is hit, is of another kind than the
/// first. The list itself still reads as one and only those entries are at fault.
Json oddEntries(const Json& value) {
    if (!value.isArray() || value.items().empty()) return value;
    Json::Array items = value.items();
    items.push_back(items.back());
    for (std::size_t i = 1; i < items.size(); i += 2)
        items[i] = items[i].isText() ? Json(Json::Array{}) : Json("banyak");
    return items;
}

Json shortList(const Json& value) { return value.isArray() ? Json::Array{} : value; }

Json longList(const Json& value) {
    if (!value.isArray() || value.items().empty()) return value;
    Json::Array items;
    for (std::size_t i = 0; i < 300; ++i) items.push_back(value.items()[i % value.items().size()]);
    return items;
}

/// Verdicts and keys stay, or the game would go no further than the first reply.
Json strangeText(const Json& value) {
    if (!value.isObject()) return value.isText() && isNumeral(value) ? "{}" : value;
    Json::Members members = value.members();
    for (auto& [key, part] : members) {
        const bool needed = contains("message success status is_show user_key access_token user_data content", key);
        if (part.isText() && !needed) part = "{0} %s\n\u202e漢" + std::string(2000, 'W');
    }
    return Json::object(members);
}

}  // namespace

Json Wildness::spoil(const Json& document) const {
    if (document.isText() && document.text().starts_with("{\"")) return spoilText(document.text());
    if (document.isArray()) {
        Json::Array items;
        for (const Json& item : document.items()) items.push_back(spoil(item));
        return spoilValue(items);
    }
    if (!document.isObject()) return spoilValue(document);
    Json::Members members;
    for (const auto& [key, part] : document.members()) members.emplace_back(key, spoil(part));
    return spoilValue(Json::object(members));
}

std::string Wildness::spoilText(const std::string& text) const {
    const auto document = Json::tryParse(text);
    return document ? spoil(*document).dump() : text;
}

const std::vector<Wildness>& everyWildness() {
    static const std::vector<Wildness> all{{"Huge", huge},
                                           {"Negative", negative},
                                           {"Zero", zero},
                                           {"WrongTypes", wrongType},
                                           {"OddEntries", oddEntries},
                                           {"ShortLists", shortList},
                                           {"LongLists", longList},
                                           {"StrangeTexts", strangeText}};
    return all;
}

}  // namespace rz
