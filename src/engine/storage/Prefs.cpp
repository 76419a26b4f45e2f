/*
 * Holds the stored values in memory and writes them all as one JSON file when something has
 * changed. Setters mark the change, `flush` hands a copy to the file writer, and a later `flush`
 * hears the answer; a failure marks the values as changed again.
 */
#include "engine/storage/Prefs.h"

namespace rz {

Prefs::Prefs(Path file) : file_(std::move(file)) {
    // A queued write may not have created the file yet, so this comes before the check.
    awaitWrites(file_);
    if (!std::filesystem::exists(file_)) return;
    if (auto stored = tryFromJson<decltype(values_)>(readFile(file_).value_or("")))
        values_ = std::move(*stored);
    else
        setAside(file_);
}

int Prefs::getInt(std::string_view key, int fallback) const {
    const Json& value = find(key);
    // A stored 3000000000 does not fit an `int` and gives the fallback.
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

void Prefs::remove(std::string_view key) { markChanged(values_.erase(std::string(key)) > 0); }

void Prefs::clear() { markChanged(!std::exchange(values_, {}).empty()); }

void Prefs::flush() {
    noteFailedWrite();
    if (!changed_ || std::chrono::steady_clock::now() < retryAt_) return;
    changed_ = false;
    written_ = replaceFileSoon(file_, [values = values_] { return toJson(values).dump({.indented = true}); });
    // Without a file writer the answer is ready already, so a failure is noted at once.
    noteFailedWrite();
}

void Prefs::noteFailedWrite() {
    if (!written_.valid() || written_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Taking the answer out means it is heard once. If newer changes are pending, the next write
    // carries everything anyway.
    if (std::exchange(written_, {}).get() || changed_) return;
    changed_ = true;
    retryAt_ = std::chrono::steady_clock::now() + retryAfter;
}

void Prefs::markChanged(bool changed) {
    if (!changed) return;
    changed_ = true;
    // A new change ends the delay after a failure.
    retryAt_ = {};
}

const Json& Prefs::find(std::string_view key) const {
    // Static, because callers get a reference to it.
    static const Json missing;
    const auto found = values_.find(key);
    return found == values_.end() ? missing : found->second;
}

void Prefs::set(std::string_view key, Json value) {
    Json& stored = values_[std::string(key)];
    markChanged(stored.dump() != value.dump());
    stored = std::move(value);
}

}  // namespace rz
