#pragma once

#include <optional>
#include <vector>

#include "engine/core/Json.h"

namespace rz {

/// An entry of a list that the backend sends, which may not be of the kind it should. Such an entry reads as empty,
/// in its place, so that the entries after it keep their index and the rest of the reply still counts.
template <class T>
struct Loose {
    std::optional<T> value;

    Loose() = default;
    template <class U>
    requires std::constructible_from<T, U> Loose(U&& given) : value(std::forward<U>(given)) {}

    bool operator==(const Loose&) const = default;

    void readJson(const Json& json) {
        try {
            value = fromJson<T>(json);
        } catch (const std::exception&) {
            value.reset();
        }
    }
    Json toJson() const { return value ? rz::toJson(*value) : Json(); }
};

/// The entries that were of their kind, in their order, for a list whose indices mean nothing.
template <class T>
std::vector<T> readable(const std::vector<Loose<T>>& list) {
    std::vector<T> values;
    for (const Loose<T>& entry : list)
        if (entry.value) values.push_back(*entry.value);
    return values;
}

}  // namespace rz
