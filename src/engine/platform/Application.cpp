/*
 * Passes the game's requests to SDL; without a visible window, links and the screen saver are left
 * alone.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

namespace rz {

bool Application::openLink(const std::string& address) {
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    // Control characters such as line breaks are refused. Reading bytes as unsigned keeps those of
    // UTF-8 letters, 0x80 and up, from counting as negative and so below a space.
    if (!web || std::ranges::any_of(address, [](unsigned char c) { return c < ' '; })) {
        log::warning("refused to open a link that is not a web address");
        return false;
    }
    log::info("opening {}", address);
    // SDL starts the browser directly, with no shell between.
    return !window.visible() || SDL_OpenURL(address.c_str()) == 0;
}

void Application::keepScreenAwake() {
    if (window.visible()) SDL_DisableScreenSaver();
}

void Application::vibrate() {
    constexpr Uint16 strength = 0x9000;
    constexpr Uint32 milliseconds = 250;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    // The lookup gives null for pads that nobody has opened, so those are skipped.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
            SDL_GameControllerRumble(pad, strength, strength, milliseconds);
}

}  // namespace rz
