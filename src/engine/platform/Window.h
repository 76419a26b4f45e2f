#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

struct SDL_Window;
union SDL_Event;

namespace rz {

/// The window with its graphics context, and the source of real input. Until `open` it is nothing at all; drawing
/// without opening it makes a context that needs no display.
///
/// An open window is made when it is first needed, which is at the next frame's input, once that frame's new scene is
/// built: the scene's pictures then decode while the graphics driver loads.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    ~Window();

    /// Shows a window of the screen's size. Making it throws with the remedy when there is no display.
    void open(const std::string& title, bool fullscreen, bool waitForDisplay);
    void ensureContext();

    bool visible() const { return visible_ || asked_; }
    bool softwareRendered() const { return software_; }
    void swap();
    void resize(IVec2 pixels);
    /// The sizes that the display can show, smallest first; none without a display.
    std::vector<IVec2> resolutions();
    /// Fills the display at one of those sizes, or at the nearest that it has.
    void goFullscreen(IVec2 pixels);

    /// Passes on what the system reports: input, a new size, a change of focus, the wish to quit.
    void pumpEvents();

private:
    struct Asked {
        std::string title;
        bool fullscreen, waitForDisplay;
    };
    void makeAsked();
    void createContext(const std::string& title, unsigned flags);
    void handle(const SDL_Event& event);
    void handlePad(const SDL_Event& event);
    Vec2 fromMouse(int x, int y) const;

    SDL_Window* window_ = nullptr;
    std::optional<Asked> asked_;
    bool visible_ = false, software_ = false;
    static constexpr int noPad = -1;
    std::array<int, padCount> padIds_{noPad, noPad};
};

}  // namespace rz
