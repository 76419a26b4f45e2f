#pragma once

#include <set>

#include "bake/Job.h"

// A prop is an emoji of the pinned Noto set, named "prop/" and its name there: "prop/red-apple".
namespace rz::bake {

/// The prop as an SVG document.
std::string propSvg(Job& job, const std::string& prop);

/// Every prop whose name stands in quotes in the code or in a table, so that nobody keeps a list of them.
std::set<std::string> propsNamedIn(const Path& project);

}  // namespace rz::bake
