#pragma once

#include "bake/Job.h"

namespace rz::bake {

/// Checks that a table is JSON, and that the tables the racing world indexes fit what it expects of them, and packs it
/// without its comments.
void bakeTable(Job& job);

/// A .font source holds the path of a typeface in the pinned art packages.
void bakeFont(Job& job);

/// A web page of the stand-in host, or a gesture template, goes into its pack as it is.
void bakePage(Job& job);

}  // namespace rz::bake
