#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/PictureBox.h"
#include "widgets/Plate.h"

namespace rz {

/// Anything that can be tapped. It squashes and sounds; by itself it is invisible, and its children are its look.
class Button : public Widget {
public:
    explicit Button(std::function<void()> onClick = {}) : onClick(std::move(onClick)) { touchable = true; }

    std::function<void()> onClick;
    /// For a control that acts while it is down, such as a pedal.
    std::function<void(bool down)> onHold;
    std::string sound = "sound/tap";  ///< empty for silence
    bool answersBack = false;         ///< Escape presses it
    bool focusable = true;            ///< off where the arrow keys are needed for play

    // The parts of a button made by one of the functions below.
    Ref<Plate> plate;
    Ref<PictureBox> icon;
    Ref<Label> label;

    /// A locked button is grey, and still keeps presses from what is behind it.
    void setLocked(bool locked) { grey = locked_ = locked; }
    bool locked() const { return locked_; }
    bool down() const { return down_; }
    /// Does what a tap does.
    virtual void click();

protected:
    void update() override;
    void onDisable() override;
    void onPress(const Touch&) override { setDown(!locked_); }
    void onRelease(const Touch&, bool tapped) override;
    bool onBack() override;
    bool takesFocus() const override { return focusable && !locked_; }
    void onSubmit() override;

private:
    void setDown(bool down);

    float swellSpeed_ = 0;
    bool down_ = false, locked_ = false;
};

struct ButtonLook {
    std::string text;
    PictureRef icon;
    std::optional<Color> color;  ///< green, the way forward, unless given
};

/// Gives a bare button the glossy look, with the icon to the left of the text.
void dressButton(Button& button, const ButtonLook& look);
/// A button with that look, named after its text.
Button& addButton(Widget& parent, Layout place, ButtonLook look, std::function<void()> onClick);
/// A round one that shows only an icon.
Button& addIconButton(Widget& parent, std::string name, Layout place, PictureRef icon, Color color,
                      std::function<void()> onClick);
/// A square one with a large icon over a caption, cream unless a colour is given. It is named after its caption.
Button& addTileButton(Widget& parent, Layout place, ButtonLook look, std::function<void()> onClick);
/// How much bigger a control is made on an upright screen. Such a screen stands in a wide window at 720/1280 of the
/// size, and a finger is no smaller there.
float uprightControlScale();
/// The way back that every screen has in its top left corner, named "Back". Escape presses it.
Button& addBackButton(Widget& parent, std::function<void()> onClick);

}  // namespace rz
