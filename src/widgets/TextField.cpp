/*
 * Lets the player edit one line of text, held as UTF-32 so that the cursor counts characters and
 * not bytes. The field that `ui().editor` points to has the keyboard: `beginEditing` claims that
 * place, and `update` feeds the frame's keystrokes to `insert` and `press`, redraws, and then
 * calls the callbacks. Tab and Return pass the place on through `editNextField`.
 */
#include "widgets/TextField.h"

#include "engine/audio/Audio.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/ui/Interface.h"
#include "widgets/Basics.h"

namespace rz {

constexpr Vec2 textMargin{20, 8};

TextField::TextField(TextFieldOptions options)
    : Plate({.corner = 22, .border = theme().well, .borderWidth = 5}),
      options_(std::move(options)),
      label_(addLabel(*this, fill(textMargin), "", inkText(32).aligned(options_.align).onOneLine())),
      hint_(addLabel(*this, fill(textMargin), options_.hint, inkText(26).aligned(options_.align).onOneLine())),
      caret_(addPlate(*this, centered({}, {4, 38}), {.color = theme().frame, .corner = 2})) {
    touchable = true;
    hint_->opacity = 0.45f;
    refresh();
}

std::string TextField::text() const { return encodeUtf8(characters_); }

void TextField::setText(std::string_view text) {
    characters_ = decodeUtf8(text);
    cursor_ = characters_.size();
    refresh();
}

void TextField::beginEditing() {
    if (grey) return;
    ui().editor = this;
    ui().focus.select(this);
    cursor_ = characters_.size();
    editingSince_ = gameTime().frame();
    playSound("sound/tap");
}

void TextField::onPress(const Touch& touch) {
    beginEditing();
    // Starts from the end, where `beginEditing` put the cursor, and steps left while the touch
    // lies before the middle of a character. With carets at 100 and 120, a touch at 108 is left of
    // 110 and lands before that character.
    const float x = toLocal(touch.position).x;
    while (cursor_ > 0 && x < (caretX(cursor_ - 1) + caretX(cursor_)) / 2) --cursor_;
}

void TextField::update() {
    const std::u32string before = characters_;
    // Not in the frame that gave it the keyboard: that key was meant for what came before.
    if (gameTime().frame() > editingSince_) {
        for (const Input::Keystroke& stroke : input().keystrokes()) {
            // Tab, Return or Escape gives up the keyboard midway, and the strokes after it are no
            // longer this field's.
            if (ui().editor != this) break;
            std::holds_alternative<Key>(stroke) ? press(std::get<Key>(stroke)) : insert(std::get<std::string>(stroke));
        }
    }
    const bool wasEditing = std::exchange(editing_, ui().editor == this);
    // One more refresh after losing the keyboard takes away the caret and the lit border.
    if (editing_ || wasEditing) refresh();
    // Compared over the whole batch of strokes, so a letter typed and deleted within one frame
    // counts as no change.
    if (characters_ != before) {
        playSound("sound/type");
        if (onChange) onChange();
    }
    if (wasEditing && !editing_ && onLeave) onLeave();
    // Last, since what was typed just before may be what brings up the form's button.
    if (std::exchange(returnPressed_, false)) goForward();
}

void TextField::insert(std::string_view typed) {
    for (const char32_t character : decodeUtf8(typed)) {
        const bool allowed = options_.digitsOnly ? character >= U'0' && character <= U'9' : character >= U' ';
        if (allowed && std::ssize(characters_) < options_.longest) characters_.insert(cursor_++, 1, character);
    }
}

void TextField::press(Key key) {
    switch (key) {
        case Key::LeftArrow: cursor_ -= cursor_ > 0; break;
        case Key::RightArrow: cursor_ += cursor_ < characters_.size(); break;
        case Key::Home: cursor_ = 0; break;
        case Key::End: cursor_ = characters_.size(); break;
        // At the end of the text this erases nothing, as `erase` allows a position equal to the
        // size.
        case Key::Delete: characters_.erase(cursor_, 1); break;
        case Key::Backspace:
            if (cursor_ > 0) characters_.erase(--cursor_, 1);
            break;
        case Key::Tab: editNextField(); break;
        case Key::Return:
        case Key::KeypadEnter: returnPressed_ = true; [[fallthrough]];
        case Key::Escape: ui().editor = {}; break;
        default: break;
    }
}

void TextField::editNextField() {
    ui().editor = {};
    // A field without a joined form looks among those below its own parent. The search does not
    // wrap round: after the last field `editor` stays empty, which `goForward` takes as the end of
    // the form.
    const auto fields = (form_ ? *form_ : *parent()).node().findAllBelow<TextField>();
    const auto next = std::find_if(std::ranges::find(fields, this) + 1, fields.end(),
                                   [](TextField* field) { return field->live() && field->takesFocus(); });
    if (next != fields.end()) (*next)->beginEditing();
}

void TextField::goForward() {
    editNextField();
    if (!ui().editor && forward_ && forward_->live() && !forward_->locked()) forward_->click();
}

void TextField::refresh() {
    // The label comes first, as `caretX` measures the text that it shows: one asterisk a character
    // when masked.
    label_->setText(options_.masked ? std::string(characters_.size(), '*') : text());
    hint_->show(characters_.empty());
    style.border = editing_ ? theme().frame : shadeOf(theme().well);
    caret_->show(editing_ && std::fmod(gameTime().realNow(), 1) < 0.6);
    if (editing_) caret_->layout.offset.x = caretX(cursor_);
}

float TextField::caretX(std::size_t position) const {
    const std::u32string shown = decodeUtf8(label_->text());
    const float textSize = label_->fitted().size;
    // The text starts after its share of the free width: in a label 300 wide, text 100 wide with
    // an `align.x` of 0.5 starts 100 in.
    const float left = label_->rect().min.x + options_.align.x * (label_->size().x - font().width(shown) * textSize);
    return left + font().width(shown.substr(0, position)) * textSize;
}

TextField& addTextField(Widget& parent, std::string name, Layout place, TextFieldOptions options) {
    return parent.add<TextField>(std::move(name), place, std::move(options));
}

void joinFields(Widget& form, Button& forward) {
    for (TextField* field : form.node().findAllBelow<TextField>()) {
        field->form_ = form;
        field->forward_ = forward;
    }
}

}  // namespace rz
