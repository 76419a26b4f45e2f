#pragma once

#include "engine/core/Json.h"
#include "engine/storage/FileWriter.h"

namespace rz {

/// A default `T` when the file is missing. One that does not hold a `T` is set aside and counts as missing.
template <class T>
T loadJsonFile(const Path& file) {
    const auto text = readFile(file);
    if (!text) return {};
    if (auto value = tryFromJson<T>(*text)) return std::move(*value);
    setAside(file);
    return {};
}

/// Made and written by the file writer.
template <class T>
FileWrite saveJsonFile(const Path& file, T value) {
    return replaceFileSoon(file, [value = std::move(value)] { return toJson(value).dump({.indented = true}); });
}

}  // namespace rz
