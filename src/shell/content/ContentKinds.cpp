/*
 * Keeps one table from kind names to the functions that build them.
 */
#include "shell/content/ContentKinds.h"

namespace rz {
namespace {

std::map<std::string, ContentBuilder> builders;

}  // namespace

// Adding a kind again replaces its earlier builder.
void addContentKind(const std::string& kind, ContentBuilder build) { builders[kind] = std::move(build); }

const ContentBuilder& builderOf(const std::string& kind) {
    const auto found = builders.find(kind);
    // Fails rather than inserting an empty builder, as `[]` would.
    if (found == builders.end()) fail("nothing builds content of the kind \"{}\"; see addContentKind", kind);
    return found->second;
}

}  // namespace rz
