/*
 * Declares a text widget and its style. Text and style may change at any time, since fitted()
 * compares them with the values it last used.
 */
#pragma once

#include "engine/ui/Widget.h"

namespace rz {

struct TextStyle {
    float size = 28;
    Color color = white;
    Color outline = transparent;
    Anchor align = Anchor::Center;
    bool wraps = true;

    // These copies list the fields in the order of declaration, so a new field has to be added to
    // all three.
    TextStyle aligned(Anchor to) const { return {size, color, outline, to, wraps}; }
    TextStyle colored(Color to) const { return {size, to, outline, align, wraps}; }
    TextStyle onOneLine() const { return {size, color, outline, align, false}; }
};

/// Text that wraps between words, and shrinks until it fits its rectangle.
class Label : public Widget {
public:
    Label(std::string text, TextStyle style) : style(style), text_(std::move(text)) {}

    TextStyle style;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // Needs at least one argument, so a lone string goes to the plain overload and its braces are
    // left as they are.
    template <class... Args>
    requires(sizeof...(Args) > 0) void setText(fmt::format_string<Args...> format, Args&&... args) {
        setText(fmt::format(format, std::forward<Args>(args)...));
    }
    std::string readableText() const override { return text_; }

    struct Fitted {
        std::vector<std::u32string> lines;
        float size = 0;  ///< after shrinking
    };
    const Fitted& fitted() const;

protected:
    void draw(const Brush& brush) override;

private:
    std::string text_;
    mutable Fitted fitted_;
    // The inputs behind `fitted_`, in the order in which fitted() builds its key.
    mutable std::tuple<std::string, Vec2, float, bool> fittedFor_;
};

}  // namespace rz
