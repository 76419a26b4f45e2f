#pragma once

#include "widgets/Bar.h"
#include "widgets/Basics.h"
#include "widgets/Button.h"

namespace rz::racing {

class Hub;

/// One full screen of the hub. It starts hidden, and reads the store anew each time it opens.
class Page : public Widget {
public:
    /// Hands keys and pads the page's first control, as when it opened.
    void takeFocus() const;

protected:
    using Way = void (Hub::*)();

    explicit Page(Hub& hub) : hub(hub) { hide(); }

    Hub& hub;
    /// The control that keys and pads start from: the page's way on, so that Return goes on from the start.
    Ref<Widget> firstFocus;

    virtual void opened() = 0;

    /// A button's handler that opens another page.
    std::function<void()> to(Way page) const;
    /// One that changes scene.
    static std::function<void()> toScene(std::string key);

    /// The title and the way back.
    Label& addHeader(std::string title, std::function<void()> back);
    /// The green button in the bottom right corner.
    Button& addForwardButton(ButtonLook look, std::function<void()> onClick);
    /// The camera in the top right corner, named "Scan".
    Button& addScanButton(std::string key);

private:
    void onEnable() final;
};

/// The dark, see-through board that details stand on.
PlateStyle boardPlate();
/// A bar whose trough shows on that board.
Bar& addBoardBar(Widget& parent, Layout place, Color color);

}  // namespace rz::racing
