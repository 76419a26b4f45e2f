/*
 * Holds the one current theme, and derives shades by mixing a colour with its square.
 */
#include "widgets/Theme.h"

namespace rz {
namespace {
Theme current = castleTheme;
}

const Theme& theme() { return current; }
void useTheme(const Theme& theme) { current = theme; }

Color shadeOf(Color color) { return (mix(color, color * color.withAlpha(1), 0.5f) * rgb(0xd2c4d2)); }

}  // namespace rz
