#pragma once

#include "engine/input/Keys.h"
#include "engine/ui/Label.h"
#include "widgets/Button.h"
#include "widgets/Plate.h"

namespace rz {

struct TextFieldOptions {
    std::string hint;  ///< shown while it is empty
    int longest = 20;  ///< in characters
    bool digitsOnly = false;
    bool masked = false;
    Anchor align = Anchor::Left;
};

/// One line of text that the player types. While it has the keyboard, no key reaches anything else.
class TextField : public Plate {
public:
    explicit TextField(TextFieldOptions options);

    std::function<void()> onChange;
    /// When it loses the keyboard.
    std::function<void()> onLeave;

    std::string text() const;
    void setText(std::string_view text);
    /// A locked field is grey and takes no typing.
    void setLocked(bool locked) { grey = locked; }
    void beginEditing();

private:
    friend void joinFields(Widget& form, Button& forward);

    void update() override;
    void onPress(const Touch& touch) override;
    bool takesFocus() const override { return !grey; }
    void onSubmit() override { beginEditing(); }

    void insert(std::string_view typed);
    void press(Key key);
    void editNextField();
    void goForward();
    void refresh();
    float caretX(std::size_t position) const;

    TextFieldOptions options_;
    Ref<Label> label_, hint_;
    Ref<Widget> caret_, form_;
    Ref<Button> forward_;
    std::u32string characters_;
    std::size_t cursor_ = 0;
    long editingSince_ = 0;
    bool editing_ = false, returnPressed_ = false;
};

TextField& addTextField(Widget& parent, std::string name, Layout place, TextFieldOptions options);

/// Makes one form of the fields below `form`. Tab and Return go from each to the next, and Return in the last presses
/// `forward`, if a tap could.
void joinFields(Widget& form, Button& forward);

}  // namespace rz
