#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rz {

/// The fields of an HTML form, in the order they were first set.
class Form {
public:
    Form& set(std::string_view name, std::string value);
    Form& set(std::string_view name, int value) { return set(name, std::to_string(value)); }
    /// Empty for a missing field.
    std::string_view operator[](std::string_view name) const;

    std::string encode() const;
    /// Empty when an escape is broken, or there are more fields than any form of ours has.
    static std::optional<Form> decode(std::string_view body);

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

/// Makes a text safe as a form's value or as one step of a path.
std::string percentEncoded(std::string_view text);

}  // namespace rz
