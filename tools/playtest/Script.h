#pragma once

#include <string>
#include <vector>

#include "engine/storage/Files.h"

namespace rz::playtest {

struct Line {
    std::vector<std::string> words;  ///< the command, then its arguments
    std::string place;               ///< "file:number"
    Path folder;                     ///< of its script
};

using Script = std::vector<Line>;

/// Splits a script into commands, and puts each included script in the place of its `include`.
Script parseScript(std::string_view text, const std::string& name, const Path& folder);
/// "-" reads standard input.
Script loadScript(const Path& file);

}  // namespace rz::playtest
