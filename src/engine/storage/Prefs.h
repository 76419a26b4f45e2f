#pragma once

#include <chrono>

#include "engine/core/Json.h"
#include "engine/core/Service.h"
#include "engine/storage/FileWriter.h"

namespace rz {

/// The stored settings: small values that the game itself remembers between runs. A key that is missing, or holds
/// another type, reads as the fallback.
class Prefs : public Service<Prefs> {
public:
    explicit Prefs(Path file);
    ~Prefs() {
        retryAt_ = {};
        flush();
    }

    bool has(std::string_view key) const { return values_.contains(key); }
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setText(std::string_view key, std::string value) { set(key, std::move(value)); }
    void remove(std::string_view key);
    void clear();

    /// Hands the file to the file writer if anything changed. The engine calls this after every frame. A write that
    /// failed (a full disk) keeps the changes and is tried again with the next change, or after `retryAfter`, so that
    /// a failing disk is not asked sixty times a second.
    void flush();

    static constexpr std::chrono::milliseconds retryAfter{1000};

private:
    const Json& find(std::string_view key) const;
    void set(std::string_view key, Json value);
    void markChanged(bool changed);
    void noteFailedWrite();

    Path file_;
    std::map<std::string, Json, std::less<>> values_;
    bool changed_ = false;
    std::chrono::steady_clock::time_point retryAt_;
    FileWrite written_;  ///< the last write, until its answer is heard
};

inline Prefs& prefs() { return Prefs::current(); }

}  // namespace rz
