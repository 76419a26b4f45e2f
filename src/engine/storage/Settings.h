#pragma once

#include <map>
#include <string>

#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace rz {

/// What a person configures: addresses, keys, versions and switches, named "section.key". config/settings.ini
/// documents them all and supplies the defaults; the game never writes them.
class Settings : public Service<Settings> {
public:
    using Overrides = std::map<std::string, std::string>;

    /// Lays `file`, if there is one, over the defaults, and `overrides` over that. Throws with the line and the remedy
    /// when it is wrong.
    explicit Settings(const Path& file, const Overrides& overrides = {});

    const std::string& text(std::string_view name) const;
    int integer(std::string_view name) const;
    bool isOn(std::string_view name) const { return text(name) == "on"; }

    /// For this run only, as a command line asks.
    void set(std::string_view name, std::string value);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

inline Settings& settings() { return Settings::current(); }

}  // namespace rz
