#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/platform/Window.h"

namespace rz {

/// What the game may ask of the system that runs it.
class Application : public Service<Application> {
public:
    Window window;
    Signal<bool> focusChanged;
    /// True as the window is minimised, false as it comes back.
    Signal<bool> pauseChanged;

    /// Ends the game after this frame.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }
    void cancelQuit() { quitting_ = false; }

    /// Opens an http or https address in the browser, and refuses any other kind.
    bool openLink(const std::string& address);
    void keepScreenAwake();
    /// Rumbles the pads that can.
    void vibrate();

private:
    bool quitting_ = false;
};

inline Application& application() { return Application::current(); }

}  // namespace rz
