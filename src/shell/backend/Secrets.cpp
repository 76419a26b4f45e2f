/*
 * Flattens a reply to one line, then masks it in two steps for each secret field: first any copy
 * of the value that was sent, then whatever follows the field's name in the text.
 */
#include "shell/backend/Secrets.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace rz::backend {
namespace {

constexpr std::string_view secretFields[] = {"user_key",  "access_token", "tokens",  "userToken",
                                             "UserToken", "api_key",      "password"};
constexpr std::string_view mask = "***";

void maskValuesOf(std::string_view field, std::string& text) {
    for (auto at = text.find(field); at != text.npos; at = text.find(field, at + 1)) {
        const auto start = text.find_first_not_of("\\\"':= ", at + field.size());
        if (start == text.npos) return;
        // In "user_key":"abc" the start skips to the a and the end is the closing quote, which
        // leaves "user_key":"***". A value with no end mark runs to the end of the text.
        const auto end = std::min(text.find_first_of("\"&,}", start), text.size());
        if (end > start) text.replace(start, end - start, mask);
    }
}

}  // namespace

std::string withoutSecrets(std::string reply, const Form& sent) {
    // The unsigned char matters: as a signed char, bytes of UTF-8 letters would be negative and be
    // blanked too.
    std::ranges::replace_if(
        reply, [](unsigned char c) { return c < ' '; }, ' ');
    for (const std::string_view field : secretFields) {
        if (!sent[field].empty()) reply = replaced(std::move(reply), sent[field], mask);
        maskValuesOf(field, reply);
    }
    return reply;
}

}  // namespace rz::backend
