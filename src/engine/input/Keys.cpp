#include "engine/input/Keys.h"

#include <string>

#include <SDL.h>

namespace rz {
namespace {

struct KeyNames {
    const char *ours, *sdl;
};
#define RZ_KEY_NAMES(name, place) {#name, place},
constexpr KeyNames keyNames[]{{"None", "None"}, RZ_KEYS(RZ_KEY_NAMES)};

}  // namespace

std::string_view nameOf(Key key) { return keyNames[int(key)].ours; }

Key keyNamed(std::string_view name) {
    const auto is = [wanted = std::string(name)](const char* other) {
        return SDL_strcasecmp(wanted.c_str(), other) == 0;
    };
    for (int key = 0; key < int(Key::Count); ++key)
        if (is(keyNames[key].ours) || is(keyNames[key].sdl)) return Key(key);
    return is("Enter") ? Key::Return : Key::None;
}

std::optional<PadButton> padButtonNamed(std::string_view name) {
    const int button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    if (button < 0 || button >= int(PadButton::Count)) return std::nullopt;
    return PadButton(button);
}

std::optional<PadAxis> padAxisNamed(std::string_view name) {
    const int axis = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
    return axis < 0 ? std::nullopt : std::optional(PadAxis(axis));
}

}  // namespace rz
