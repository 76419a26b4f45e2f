/*
 * Wraps nlohmann's parser and printer around our own `Json` value. Parsing builds a library
 * document and copies it into `Json`, and dumping goes the other way, so no library type shows in
 * the header. The typed getters all end in `as`, which throws on a wrong type. Those errors gain
 * their path from `rethrowAt` as they pass up through `readJson`.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"

namespace rz {
namespace {

using Document = nlohmann::ordered_json;

// Copying and destroying a value recurse, so a hostile text must not nest without bound.
constexpr int deepestNesting = 64;

Json fromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    // This must come before the integer test, which unsigned numbers pass too. A value above the
    // signed range, such as 9223372036854775808, is kept as a double and may lose its last digits.
    if (document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>()))
        return document.get<double>();
    if (document.is_number_integer()) return document.get<std::int64_t>();
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document) items.push_back(fromDocument(item));
        return items;
    }
    if (document.is_object()) {
        Json::Members members;
        for (const auto& member : document.items()) members.push_back({member.key(), fromDocument(member.value())});
        return Json::object(std::move(members));
    }
    return {};
}

Document toDocument(const Json& json) {
    if (json.isFlag()) return json.flag();
    // Integers pass `isNumber` as well, so they are taken first and 3 is not written as 3.0.
    if (json.isInteger()) return json.integer();
    if (json.isNumber()) return json.number();
    if (json.isText()) return json.text();
    if (json.isNull()) return nullptr;
    Document document = json.isArray() ? Document::array() : Document::object();
    if (json.isArray())
        for (const Json& item : json.items()) document.push_back(toDocument(item));
    else
        for (const auto& [key, value] : json.members()) document[key] = toDocument(value);
    return document;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}

// By way of its shortest decimal form, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
Json::Json(float value) : value_(parseNumber(fmt::format("{}", value)).value_or(0)) {}

Json Json::object(Members members) {
    Json json;
    json.value_ = std::move(members);
    return json;
}

Json Json::object() { return object(Members{}); }

Json Json::parse(std::string_view text) {
    const auto limitNesting = [](int depth, Document::parse_event_t, Document&) {
        if (depth > deepestNesting) fail("the JSON nests too deeply");
        return true;
    };
    try {
        // The flags turn on exceptions and the skipping of comments.
        return fromDocument(Document::parse(text, limitNesting, true, true));
    } catch (const Document::exception& error) {
        // The library's exceptions are not `std::runtime_error`, which is what `tryFromJson` and
        // `loadTable` catch, so they are translated here.
        fail("{}", error.what());
    }
}

// The text "null" also comes back empty, because `tryFromJson` turns a null away.
std::optional<Json> Json::tryParse(std::string_view text) { return tryFromJson<Json>(text); }

std::string Json::dump(Style style) const {
    // An indent of -1 puts everything on one line. Invalid UTF-8 is written as a replacement
    // character instead of throwing, and NaN or infinity as null.
    return toDocument(*this).dump(style.indented ? 2 : -1, ' ', style.asciiOnly, Document::error_handler_t::replace);
}

std::string Json::dump() const { return dump(Style{}); }

template <class T>
const T& Json::as(std::string_view kind) const {
    if (!std::holds_alternative<T>(value_)) fail("expected {}", kind);
    return std::get<T>(value_);
}

bool Json::flag() const { return as<bool>("true or false"); }

std::int64_t Json::integer() const {
    const double* real = std::get_if<double>(&value_);
    // A real without a fraction counts as whole: 3.0 gives 3, while 2.5 falls through and throws.
    // Below 1e15 a double still holds every whole number exactly; the bound also turns infinity
    // away before the cast.
    if (real && *real == std::trunc(*real) && std::abs(*real) < 1e15) return std::int64_t(*real);
    return as<std::int64_t>("a whole number");
}

// Whole numbers are stored apart from reals, so they are converted here; beyond 2^53 they may be
// rounded.
double Json::number() const { return isInteger() ? double(integer()) : as<double>("a number"); }
const std::string& Json::text() const { return as<std::string>("a text"); }
const Json::Array& Json::items() const { return as<Array>("a list"); }
const Json::Members& Json::members() const { return as<Members>("an object"); }

const Json& Json::operator[](std::string_view key) const {
    static const Json missing;
    // Null answers every key with null, so `json["a"]["b"]` works when "a" is missing. Other
    // values that are not objects throw in `members`.
    if (isNull()) return missing;
    const auto found = std::ranges::find(members(), key, &Member::first);
    return found == members().end() ? missing : found->second;
}

void Json::set(std::string_view key, Json value) {
    // Any other value, a list or text included, is dropped for an empty object. A key that exists
    // keeps its place in the order.
    if (!isObject()) value_ = Members{};
    Members& all = std::get<Members>(value_);
    if (const auto found = std::ranges::find(all, key, &Member::first); found != all.end())
        found->second = std::move(value);
    else
        all.push_back({std::string(key), std::move(value)});
}

void detail::readJsonColor(const Json& json, Color& color) {
    const auto parsed = Color::parse(json.text());
    if (!parsed) fail("\"{}\" is not a colour like \"#ff6fa5\"", json.text());
    color = *parsed;
}

void detail::rethrowAt(std::string_view place) {
    try {
        // Only valid inside a catch block: with no exception under way, a bare `throw` ends the
        // program. Each level adds its own place, which builds messages like "packs: 0: size:
        // expected a whole number".
        throw;
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

}  // namespace rz
