#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8.
namespace rz {

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string_view trimmed(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
std::string replaced(std::string text, std::string_view from, std::string_view to);

/// Empty unless the whole text is one number that fits.
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

/// Malformed bytes read as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
inline int characterCount(std::string_view text) { return int(decodeUtf8(text).size()); }

}  // namespace rz
