/*
 * Reads the digits after the # as one number and lets `rgb` split it.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace rz {

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // A character that is no hex digit stops the parse early.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // Alpha is the lowest byte: 80 gives 128 / 255.
    return text.size() == 7 ? rgb(hex) : rgb(hex >> 8, float(hex & 0xff) / 255);
}

}  // namespace rz
