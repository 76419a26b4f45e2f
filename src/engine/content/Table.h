#pragma once

#include "engine/content/Assets.h"
#include "engine/core/Json.h"

namespace rz {

/// Reads texts, questions or tunables from a JSON file under content/ into a record, or a list or map of them.
template <class T>
T loadTable(std::string_view name) {
    try {
        return fromJson<T>(Json::parse(assets().read(fmt::format("{}.json", name))), UnknownKeys::Refuse);
    } catch (const std::runtime_error& error) {
        fail("content/{}.json: {}", name, error.what());
    }
}

}  // namespace rz
