#include "engine/storage/Prefs.h"

namespace rz {

Prefs::Prefs(Path file) : file_(std::move(file)) {
    if (!std::filesystem::exists(file_)) return;
    if (auto stored = tryFromJson<decltype(values_)>(readFile(file_).value_or("")))
        values_ = std::move(*stored);
    else
        setAside(file_);
}

int Prefs::getInt(std::string_view key, int fallback) const {
    const Json& value = find(key);
    return value.isInteger() && std::in_range<int>(value.integer()) ? int(value.integer()) : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    const Json& value = find(key);
    return value.isNumber() && std::isfinite(float(value.number())) ? float(value.number()) : fallback;
}

std::string Prefs::getText(std::string_view key, std::string_view fallback) const {
    const Json& value = find(key);
    return value.isText() ? value.text() : std::string(fallback);
}

void Prefs::remove(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

void Prefs::clear() { changed_ |= !std::exchange(values_, {}).empty(); }

void Prefs::flush() {
    if (std::exchange(changed_, false)) replaceFile(file_, toJson(values_).dump({.indented = true}));
}

const Json& Prefs::find(std::string_view key) const {
    static const Json missing;
    const auto found = values_.find(key);
    return found == values_.end() ? missing : found->second;
}

void Prefs::set(std::string_view key, Json value) {
    Json& stored = values_[std::string(key)];
    changed_ |= stored.dump() != value.dump();
    stored = std::move(value);
}

}  // namespace rz
