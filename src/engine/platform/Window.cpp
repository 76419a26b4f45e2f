#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/Text.h"
#include "engine/render/Screen.h"

namespace rz {
namespace {

/// The graphics driver is unloaded when SDL quits, and what it keeps until then would show as leaks of an unknown
/// library, which nothing can tell apart from ours. Kept loaded, the leak checker names it, and tools/leaks.supp
/// passes over it.
void keepDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

bool drawsInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return contains(renderer, "llvmpipe") || contains(renderer, "softpipe");
}

/// Shaders live as long as the graphics context, so the context for drawing without a display is made once a
/// process and kept for every engine that follows, such as one test after another.
SDL_Window* offscreenWindow = nullptr;

}  // namespace

Window::~Window() {
    if (!window_ || window_ == offscreenWindow) return;
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::open(const std::string& title, bool fullscreen, bool waitForDisplay) {
    asked_ = {title, fullscreen, waitForDisplay};
}

void Window::makeAsked() {
    if (!asked_) return;
    const auto [title, fullscreen, waitForDisplay] = *std::exchange(asked_, std::nullopt);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // With no display SDL falls back on a driver that shows nothing, which would look like a hang.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || contains("offscreen dummy evdev", SDL_GetCurrentVideoDriver()))
        fail(
            "There is no display to open a window on. Start the game from a desktop (DISPLAY or WAYLAND_DISPLAY must "
            "be set), or play it without one through radezir-playtest.");
    createContext(title,
                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    visible_ = true;
    SDL_SetWindowMinimumSize(window_, 480, 360);
    SDL_GL_SetSwapInterval(waitForDisplay);
    SDL_GL_GetDrawableSize(window_, &screen().window.x, &screen().window.y);

    // Pads and sensors are welcome but not needed.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) SDL_SensorOpen(i);
}

void Window::ensureContext() {
    makeAsked();
    if (window_) return;
    if (offscreenWindow) {
        window_ = offscreenWindow;
        software_ = drawsInSoftware();
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("Cannot draw without a display: {}", SDL_GetError());
    createContext("", SDL_WINDOW_HIDDEN);
    offscreenWindow = window_;
}

void Window::createContext(const std::string& title, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen().window.x,
                               screen().window.y, SDL_WINDOW_OPENGL | flags);
    if (!window_ || !SDL_GL_CreateContext(window_))
        fail("OpenGL ES 3.0 is not available ({}). Install your graphics driver, or libgl1-mesa-dri and libegl-mesa0.",
             SDL_GetError());
    keepDriverLoaded();
    software_ = drawsInSoftware();
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::resize(IVec2 pixels) {
    makeAsked();
    if (visible_)
        SDL_SetWindowSize(window_, pixels.x, pixels.y);
    else
        screen().window = pixels;
}

std::vector<IVec2> Window::resolutions() {
    makeAsked();
    std::vector<IVec2> sizes;
    if (!visible_) return sizes;
    // SDL lists the modes largest first, each size once for every refresh rate.
    const int display = SDL_GetWindowDisplayIndex(window_);
    for (int i = SDL_GetNumDisplayModes(display) - 1; i >= 0; --i)
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0) sizes.emplace_back(mode.w, mode.h);
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

void Window::goFullscreen(IVec2 pixels) {
    // Without a window manager nothing else would give the window its size.
    resize(pixels);
    if (!visible_) return;
    const SDL_DisplayMode mode{.w = pixels.x, .h = pixels.y};
    if (SDL_SetWindowDisplayMode(window_, &mode) != 0 || SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0)
        log::warning("The display cannot show {}x{}: {}", pixels.x, pixels.y, SDL_GetError());
}

}  // namespace rz
