/*
 * Chooses where data, cache and pictures lie, either inside a given profile folder or by the XDG
 * variables with defaults under the home folder. Only the data folder is made here, and failing to
 * make it stops the construction.
 */
#include "engine/storage/Folders.h"

#include <cstdlib>

#include "engine/core/Text.h"

namespace rz {
namespace {

Path home() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) fail("HOME is not set. Set it, or name a profile folder with --data DIR.");
    return home;
}

Path xdgFolder(const char* variable, const Path& underHome) {
    // A relative path counts as unset, as the XDG convention asks.
    const char* value = std::getenv(variable);
    return value && Path(value).is_absolute() ? Path(value) : home() / underHome;
}

Path picturesFolder() {
    constexpr std::string_view key = "XDG_PICTURES_DIR=";
    // With HOME as /home/me, the line XDG_PICTURES_DIR="$HOME/Images" gives /home/me/Images. A
    // missing list leads to the default below.
    const auto list = readFile(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (const std::string& line : split(list.value_or(""), '\n'))
        if (line.starts_with(key))
            return replaced(replaced(line.substr(key.size()), "\"", ""), "$HOME", home().string());
    return home() / "Pictures";
}

}  // namespace

Folders::Folders(const Path& profile) {
    if (profile.empty()) {
        data = xdgFolder("XDG_DATA_HOME", ".local/share") / "radezir";
        cache = xdgFolder("XDG_CACHE_HOME", ".cache") / "radezir";
        pictures = picturesFolder();
    } else {
        data = std::filesystem::absolute(profile);
        cache = data / "cache";
        pictures = data / "gallery";
    }
    std::error_code error;
    std::filesystem::create_directories(data, error);
    if (error)
        fail("The profile folder {} cannot be made ({}). Name another with --data DIR.", data.string(),
             error.message());
}

Path Folders::baked() {
    // A program at /opt/game/bin/game finds its content in /opt/game/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

}  // namespace rz
