#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace rz {

/// A JSON value whose objects keep their keys in order. Asking for the wrong type throws.
class Json {
public:
    using Member = std::pair<std::string, Json>;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    Json(std::integral auto value) : Json(std::int64_t(value)) {}
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array items);
    static Json object(Members members);
    static Json object();

    /// Throws with the line and column of the fault. Comments are allowed.
    static Json parse(std::string_view text);
    static std::optional<Json> tryParse(std::string_view text);

    struct Style {
        bool indented = false;
        bool asciiOnly = false;  ///< other characters become \u escapes
    };
    std::string dump(Style style) const;
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isFlag() const { return std::holds_alternative<bool>(value_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Members>(value_); }

    bool flag() const;
    std::int64_t integer() const;
    double number() const;
    const std::string& text() const;
    const Array& items() const;
    const Members& members() const;

    /// Null for a missing key.
    const Json& operator[](std::string_view key) const;
    void set(std::string_view key, Json value);

private:
    template <class T>
    const T& as(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value_;
};

/// What to do about a key that the record has no field for: a peer may send more than we know, but in our own
/// content it is a typing mistake.
enum class UnknownKeys { Ignore, Refuse };

namespace detail {
template <class T>
concept TextKeyedMap = std::same_as<typename T::key_type, std::string>;
template <class T>
concept FixedVector = requires {
    T::length();
};

void readJsonColor(const Json& json, Color& color);
/// Rethrows the exception under way with `place` in front, so that a message names the path to the fault.
[[noreturn]] void rethrowAt(std::string_view place);
}  // namespace detail

/// Reads flags, numbers, enumerations, texts, colours, vectors, optionals, lists, text-keyed maps and `RZ_FIELDS`
/// records. Null or a missing key leaves the value as it is. A type with a form of its own has the member functions
/// `void readJson(const Json&)` and `Json toJson() const`.
template <class T>
void readJson(const Json& json, T& value, UnknownKeys unknown = UnknownKeys::Ignore) {
    const auto readAt = [unknown](std::string_view place, const Json& part, auto& into) {
        try {
            readJson(part, into, unknown);
        } catch (const std::exception&) {
            detail::rethrowAt(place);
        }
    };
    if (json.isNull()) return;
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (requires { value.readJson(json); }) {
        value.readJson(json);
    } else if constexpr (Record<T>) {
        for (const auto& [key, part] : json.members()) {
            bool known = false;
            value.forEachField([&](std::string_view name, auto& member) {
                if (name != key) return;
                known = true;
                readAt(name, part, member);
            });
            if (!known && unknown == UnknownKeys::Refuse) fail("unknown key \"{}\"", key);
        }
    } else if constexpr (std::same_as<T, bool>) {
        value = json.flag();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        readJson(json, number);
        value = T(number);
    } else if constexpr (std::integral<T>) {
        if (!std::in_range<T>(json.integer())) fail("{} is out of range", json.integer());
        value = T(json.integer());
    } else if constexpr (std::floating_point<T>) {
        if (std::abs(json.number()) > std::numeric_limits<T>::max()) fail("{} is out of range", json.number());
        value = T(json.number());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.text();
    } else if constexpr (std::same_as<T, Color>) {
        detail::readJsonColor(json, value);
    } else if constexpr (detail::FixedVector<T>) {
        if (std::ssize(json.items()) != T::length()) fail("expected {} numbers", T::length());
        for (int i = 0; i < T::length(); ++i) readJson(json.items()[i], value[i]);
    } else if constexpr (requires { value.has_value(); }) {
        readJson(json, value.emplace(), unknown);
    } else if constexpr (detail::TextKeyedMap<T>) {
        for (const auto& [key, part] : json.members()) readAt(key, part, value[key]);
    } else {
        if constexpr (requires { value.clear(); }) value = T(json.items().size());
        if (value.size() != json.items().size()) fail("expected {} entries", value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            readAt(std::to_string(i), json.items()[i], item);
            value[i] = std::move(item);
        }
    }
}

template <class T>
T fromJson(const Json& json, UnknownKeys unknown = UnknownKeys::Ignore) {
    T value{};
    readJson(json, value, unknown);
    return value;
}

/// Empty when the text is not JSON or does not have the shape of a `T`.
template <class T>
std::optional<T> tryFromJson(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        if (!json.isNull()) return fromJson<T>(json);
    } catch (const std::runtime_error&) {
    }
    return std::nullopt;
}

/// An empty optional is written as the default of what it would hold.
template <class T>
Json toJson(const T& value) {
    if constexpr (requires { value.toJson(); }) {
        return value.toJson();
    } else if constexpr (Record<T>) {
        Json json = Json::object();
        value.forEachField([&](std::string_view name, const auto& member) { json.set(name, toJson(member)); });
        return json;
    } else if constexpr (std::is_enum_v<T>) {
        return std::underlying_type_t<T>(value);
    } else if constexpr (requires { value.has_value(); }) {
        return toJson(value.value_or(typename T::value_type{}));
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
        return value;
    } else if constexpr (detail::TextKeyedMap<T>) {
        Json json = Json::object();
        for (const auto& [key, part] : value) json.set(key, toJson(part));
        return json;
    } else {
        Json::Array items;
        for (const typename T::value_type& item : value) items.push_back(toJson(item));
        return items;
    }
}

}  // namespace rz
