#pragma once

#include "widgets/Basics.h"
#include "widgets/Button.h"

namespace rz::racing {

/// A full screen of the kit. As it opens it fades in and hands keys and pads their first control.
class KitPage : public Widget {
protected:
    Ref<Widget> firstFocus;

    /// The title, and the way back if there is one.
    Label& addHeader(std::string title, std::function<void()> back = {});
    void onEnable() override;
};

/// A tall, leaning card with rays behind its picture, named after its caption. The picture is the button's `icon`.
Button& addCardButton(Widget& parent, Layout place, const ButtonLook& look, std::function<void()> onClick);

/// A place's number on its medal.
void addPlaceMedal(Widget& parent, Layout layout, int place);

}  // namespace rz::racing
