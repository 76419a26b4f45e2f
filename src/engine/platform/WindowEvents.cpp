/*
 * Turns what SDL reports into the engine's input events and application calls. Each pump drains
 * the queue through handle, and the kinds that handle does not list go on to handlePad. Positions
 * leave here in drawable pixels with y rising from the bottom: touches are scaled by the size kept
 * in screen().window, the mouse by sizes asked of SDL on the spot. The slots in padIds_ last from
 * pump to pump and give a controller's events their pad number.
 */
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Mouse.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"

namespace rz {
namespace {

using Phase = event::Finger::Phase;

constexpr float pinchPixelsANotch = 40;
constexpr float stickDeadZone = 0.15f;

// SDL gives touches as shares measured from the top, so (0.25, 0.25) in a window of 800 by 600
// becomes (200, 450). The id is wrapped into 1 to 1,000,000: 2,500,007 becomes 500,008.
void feedFinger(Phase phase, const SDL_TouchFingerEvent& finger) {
    // The mouse is finger 0.
    const int id = 1 + int(std::uint64_t(finger.fingerId) % 1'000'000);
    input().feed(event::Finger{phase, Vec2(finger.x, 1 - finger.y) * Vec2(screen().window), id});
}

}  // namespace

void Window::pumpEvents() {
    makeAsked();
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Refreshed after the queue is drained, so touches in this pump were still scaled by the size
    // stored before it.
    if (visible_) SDL_GL_GetDrawableSize(window_, &screen().window.x, &screen().window.y);
}

// SDL reports the mouse in window units, which can be coarser than pixels. With a window of 800 by
// 600 and a drawable of 1600 by 1200, (200, 150) becomes (400, 900).
Vec2 Window::fromMouse(int x, int y) const {
    IVec2 size, pixels;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    return Vec2(x, size.y - y) / Vec2(size) * Vec2(pixels);
}

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: application().quit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) application().focusChanged(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) application().focusChanged(false);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) application().pauseChanged(true);
            // Gaining focus also ends a pause, so either event is enough after minimizing.
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                application().pauseChanged(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                input().feed(
                    event::Finger{e.button.state ? Phase::Down : Phase::Up, fromMouse(e.button.x, e.button.y)});
            if (e.button.button == SDL_BUTTON_RIGHT && e.button.state) mouse::secondaryPressed();
            break;
        case SDL_MOUSEMOTION: input().feed(event::Finger{Phase::Move, fromMouse(e.motion.x, e.motion.y)}); break;
        case SDL_MOUSEWHEEL:
            // The precise amount can be a fraction: half a notch gives 20 pixels.
            input().feed(event::Pinch{fromMouse(e.wheel.mouseX, e.wheel.mouseY), e.wheel.preciseY * pinchPixelsANotch});
            break;
        case SDL_FINGERDOWN: feedFinger(Phase::Down, e.tfinger); break;
        case SDL_FINGERMOTION: feedFinger(Phase::Move, e.tfinger); break;
        case SDL_FINGERUP: feedFinger(Phase::Up, e.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            input().feed(event::KeyChange{keyNamed(SDL_GetScancodeName(e.key.keysym.scancode)), e.type == SDL_KEYDOWN});
            break;
        case SDL_TEXTINPUT: input().feed(event::Text{e.text.text}); break;
        case SDL_SENSORUPDATE: input().feed(event::Tilt{e.sensor.data[1] / SDL_STANDARD_GRAVITY}); break;
        case SDL_DROPFILE:
            input().feed(event::FileDropped{e.drop.file});
            // SDL leaves the string to the receiver, so it is freed, but only after feed has
            // returned.
            SDL_free(e.drop.file);
            break;
        default: handlePad(e);
    }
}

void Window::handlePad(const SDL_Event& e) {
    // Runs `use` with the slot that holds this id, or not at all. Searching for noPad finds the
    // first free slot, so a controller added when none is free is not opened.
    const auto withPad = [this](int id, auto use) {
        if (const auto found = std::ranges::find(padIds_, id); found != padIds_.end())
            use(int(found - padIds_.begin()));
    };
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            withPad(noPad, [&](int pad) {
                if (!SDL_GameControllerOpen(e.cdevice.which)) return;
                // On adding, `which` is a device index; later events carry the instance id, so
                // that is what the slot keeps.
                padIds_[pad] = SDL_JoystickGetDeviceInstanceID(e.cdevice.which);
                input().feed(event::PadPlugged{pad, true});
            });
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            withPad(e.cdevice.which, [&](int pad) {
                // The exchange frees the slot and yields the old id in one step.
                SDL_GameControllerClose(SDL_GameControllerFromInstanceID(std::exchange(padIds_[pad], noPad)));
                input().feed(event::PadPlugged{pad, false});
            });
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button >= int(PadButton::Count)) break;
            withPad(e.cbutton.which, [&](int pad) {
                input().feed(event::PadButtonChange{pad, PadButton(e.cbutton.button), e.cbutton.state == SDL_PRESSED});
            });
            break;
        case SDL_CONTROLLERAXISMOTION:
            withPad(e.caxis.which, [&](int pad) {
                // The raw range is lopsided: -32768 / 32767 falls just below -1. A raw 4000 gives
                // 0.12, which the dead zone turns to 0, while 6000 passes as 0.18, not rescaled.
                const float value = std::max(-1.f, float(e.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
                input().feed(
                    event::PadAxisChange{pad, PadAxis(e.caxis.axis), std::abs(value) < stickDeadZone ? 0 : value});
            });
            break;
        default: break;
    }
}

}  // namespace rz
