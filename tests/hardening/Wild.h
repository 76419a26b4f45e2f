#pragma once

#include <ostream>

#include "engine/core/Json.h"

namespace rz {

/// A way to spoil a document while leaving it well-formed.
struct Wildness {
    const char* name;
    /// Is given every value, the innermost first.
    Json (*spoilValue)(const Json&);

    /// Also reaches into a text that is a JSON object itself, as a saved record on its way is.
    Json spoil(const Json& document) const;
    /// A text that is no JSON stays as it is.
    std::string spoilText(const std::string& text) const;

    friend std::ostream& operator<<(std::ostream& out, const Wildness& wildness) { return out << wildness.name; }
};

const std::vector<Wildness>& everyWildness();

}  // namespace rz
