#include "engine/net/Form.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace rz {
namespace {

constexpr int mostFields = 64;

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || contains("-._~", {&c, 1});
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i] == '+' ? ' ' : text[i];
        if (text[i] == '%') {
            const std::string_view digits = text.substr(i + 1, 2);
            if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2) return std::nullopt;
            i += digits.size();
        }
        decoded += char(byte);
    }
    return decoded;
}

}  // namespace

Form& Form::set(std::string_view name, std::string value) {
    const auto found = std::ranges::find_if(fields_, [&](const auto& field) { return field.first == name; });
    if (found == fields_.end())
        fields_.emplace_back(name, std::move(value));
    else
        found->second = std::move(value);
    return *this;
}

std::string_view Form::operator[](std::string_view name) const {
    for (const auto& [key, value] : fields_)
        if (key == name) return value;
    return {};
}

std::string Form::encode() const {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields_) pairs.push_back(percentEncoded(name) + '=' + percentEncoded(value));
    return join(pairs, "&");
}

std::optional<Form> Form::decode(std::string_view body) {
    if (std::ranges::count(body, '&') >= mostFields) return std::nullopt;
    Form form;
    for (const std::string& pair : split(body, '&')) {
        const std::size_t equals = pair.find('=');
        const auto name = percentDecoded(pair.substr(0, equals));
        const auto value = percentDecoded(equals == pair.npos ? "" : pair.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        form.set(*name, *value);
    }
    return form;
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace rz
