/*
 * Builds the settings in three layers: the defaults, then the file, then the overrides. The
 * defaults go straight into `values_` and so define which names exist; the later layers pass
 * through `set`, which refuses unknown names and values of the wrong kind.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Text.h"

namespace rz {

extern const std::string_view defaultSettings;

namespace {

// Calls `use` with the full name and the value: "[server]" followed by "port = 80" gives
// "server.port" and "80".
void forEachSetting(std::string_view ini, std::string_view origin, auto use) {
    std::string section;
    int number = 0;
    for (const std::string& raw : split(ini, '\n')) {
        ++number;
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            // The first equals sign divides the line, so a value may contain others.
            const auto equals = line.find('=');
            if (line.starts_with('[') && line.ends_with(']'))
                section = line.substr(1, line.size() - 2);
            else if (equals != line.npos)
                use(fmt::format("{}.{}", section, trimmed(line.substr(0, equals))), trimmed(line.substr(equals + 1)));
            else
                fail("expected \"[section]\" or \"key = value\"");
        } catch (const std::runtime_error& error) {
            // Errors thrown by `use` also pass here, so a refusal from `set` gains the file and
            // line.
            fail("{}, line {}: {}. Mend or remove that line; config/settings.ini shows every setting.", origin, number,
                 error.what());
        }
    }
}

bool isSwitch(std::string_view value) { return value == "on" || value == "off"; }

}  // namespace

Settings::Settings(const Path& file, const Overrides& overrides) {
    forEachSetting(defaultSettings, "config/settings.ini",
                   [&](std::string name, std::string_view value) { values_[name] = value; });
    // A missing file counts as empty, while one that exists but cannot be read is an error.
    const auto ini = std::filesystem::exists(file) ? readFile(file) : Bytes{};
    if (!ini) fail("{} cannot be read. Check its permissions, or remove it.", file.string());
    forEachSetting(*ini, file.string(),
                   [&](std::string name, std::string_view value) { set(name, std::string(value)); });
    for (const auto& [name, value] : overrides) set(name, value);
}

const std::string& Settings::text(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) fail("there is no setting \"{}\"", name);
    return found->second;
}

// Throws if the text is not a whole number; `set` keeps a number from being replaced by anything
// else.
int Settings::integer(std::string_view name) const { return parseInt(text(name)).value(); }

void Settings::set(std::string_view name, std::string value) {
    // The value in place shows what kind of value the setting takes.
    const std::string& before = text(name);
    // A setting that is "on" takes "off" but not "yes".
    if (isSwitch(before) && !isSwitch(value)) fail("\"{}\" must be \"on\" or \"off\"", name);
    if (parseInt(before) && !parseInt(value)) fail("\"{}\" must be a whole number", name);
    values_[std::string(name)] = std::move(value);
}

}  // namespace rz
