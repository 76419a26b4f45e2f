/*
 * Trims, splits, joins and parses text, and converts between UTF-8 and code points. Both number
 * parsers go through `parseWhole`, which reports bad input as an empty optional instead of
 * throwing.
 */
#include "engine/core/Text.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace rz {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trimmed(text);
    // from_chars skips no blanks and takes no leading plus, so both are removed first.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops at the p and is refused, as are an empty text and a number out of range.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The result points into the caller's characters and must not outlive them.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one part means that an empty text gives one empty part, and "a,,b" gives
    // three.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    // The first part is known by its address, so an equal text later on still gets its separator.
    for (const std::string& part : parts) text.append(&part == parts.data() ? "" : separator).append(part);
    return text;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position, and the loop might never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the sequence length: 0 for ASCII, 1 for a stray continuation byte.
        // For C3 A9 it is 2, the mask 1f leaves 3, and 3 << 6 | 29 makes E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & 0x7f >> length;
        int read = 1;
        // A byte that doesn't continue the sequence is left unread, so it starts the next
        // character and only the broken one is lost.
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read)
            character = character << 6 | (text[at++] & 0x3f);
        const bool surrogate = character >= 0xd800 && character <= 0xdfff;
        const bool valid = length == 0 || (length > 1 && read == length && character <= 0x10ffff && !surrogate);
        characters += valid ? character : U'\ufffd';
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        // Counts the continuation bytes. E9 needs one: the lead is C0 | 3 = C3, then follows 80 |
        // 29 = A9.
        const int more = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += char((more ? 0xff80 >> more : 0) | character >> 6 * more);
        for (int i = more - 1; i >= 0; --i) text += char(0x80 | (character >> 6 * i & 0x3f));
    }
    return text;
}

}  // namespace rz
