#pragma once

#include "engine/ui/Grid.h"
#include "widgets/Button.h"

namespace rz {

/// Dims the screen and keeps every touch, key and pad from what is behind it. It comes to the front when shown.
class Veil : public ColorBox {
public:
    Veil();

protected:
    void onEnable() override;
};

/// A panel that springs in over a veil. It starts hidden: `show()` opens it and `hide()` closes it.
class Popup : public Veil {
public:
    /// An empty title leaves the ribbon out.
    Popup(std::string title, Vec2 size);

    /// What the contents are added to. The ribbon covers its top 44 units.
    Plate& panel() const { return *panel_; }
    Ref<Label> title;

    /// A cross on the corner, named "Close", that Escape presses too. It hides the pop-up, then calls `onClose`.
    Button& addCloseButton(std::function<void()> onClose = {});
    /// A button in the row along the bottom. It hides the pop-up, then calls `onClick`.
    Button& addChoice(ButtonLook look, std::function<void()> onClick = {});

protected:
    void arrange() override;
    void onEnable() override;
    /// Gives the keys back to what held them when it opened, however it was opened and closed.
    void onDisable() override;

private:
    std::function<void()> hideThen(std::function<void()> call);
    bool holds(const Widget* widget) const;

    Ref<Plate> panel_;
    Ref<Grid> choices_;
    Ref<Button> close_;
    Ref<Widget> focusBefore_;
};

/// A pop-up with a picture over a few lines of text.
class Notice : public Popup {
public:
    Notice(std::string title, PictureRef picture, std::string text);

    Ref<PictureBox> picture;
    Ref<Label> text;
};

Popup& addPopup(Widget& parent, std::string name, std::string title, Vec2 size);
Notice& addNotice(Widget& parent, std::string name, std::string title, PictureRef picture, std::string text);

}  // namespace rz
