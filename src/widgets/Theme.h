#pragma once

#include "engine/ui/Label.h"

namespace rz {

namespace palette {
inline constexpr Color plum = rgb(0x4a2260), purple = rgb(0x8b5cf0), lilac = rgb(0xdcb8f2), pink = rgb(0xff6fa5);
inline constexpr Color cream = rgb(0xfff6e5), gold = rgb(0xffc62e), green = rgb(0x3ecf6e), red = rgb(0xf0475f);
inline constexpr Color navy = rgb(0x12275c), blue = rgb(0x2b7be0), sky = rgb(0x4fc3ff), orange = rgb(0xff8a24);
inline constexpr Color ice = rgb(0xeef4ff), slate = rgb(0x8a93b2);
}  // namespace palette

/// The colours of a world. Widgets take them when they are made.
struct Theme {
    Color ink;        ///< text and outlines
    Color paper;      ///< panels
    Color frame;      ///< panel borders and title ribbons
    Color secondary;  ///< buttons that are not the way forward
    Color well;       ///< troughs and rows sunk into paper
    float slant;      ///< how far buttons and ribbons lean
    const char* curtain;
    const char* surround;  ///< the world around an upright screen
};

inline constexpr Theme castleTheme{palette::plum,       palette::cream,      palette::pink,
                                   palette::purple,     rgb(0xf3e0e6),       0,
                                   "ui/curtain-castle", "ui/surround-castle"};
inline constexpr Theme racingTheme{palette::navy, palette::ice, palette::orange,     palette::blue,
                                   rgb(0xd2e0f7), 0.12f,        "ui/curtain-racing", "ui/surround-racing"};

/// That of the last `addScreen`.
const Theme& theme();
void useTheme(const Theme& theme);

/// For text on paper.
inline TextStyle inkText(float size = 28) { return {size, theme().ink}; }
/// For text over a picture or a colour.
inline TextStyle outlinedText(float size = 32) { return {size, white, theme().ink}; }

/// A deeper tone of the same colour, as under a button's face.
Color shadeOf(Color color);

}  // namespace rz
