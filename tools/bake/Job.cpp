/*
 * Notes the digest of whatever a baker reads, for Oven::reusable to compare on a later run.
 */
#include "bake/Job.h"

#include "bake/Oven.h"

namespace rz::bake {

Bytes Job::read(const std::string& file) {
    auto bytes = readFile(contentFolder() / file);
    if (!bytes) fail("content/{} cannot be read", file);
    baked_.inputs.push_back({"content/" + file, oven_.digestOf("content/" + file)});
    return std::move(*bytes);
}

const std::vector<Pack::Entry>& Job::entriesOf(const std::string& otherSource) {
    const Baked& other = oven_.bake(otherSource);
    // The other source's inputs count as this one's too: a change to any of them can change what
    // is built on its entries.
    baked_.inputs.insert(baked_.inputs.end(), other.inputs.begin(), other.inputs.end());
    return other.entries;
}

const Path& Job::contentFolder() const { return oven_.contentFolder(); }

}  // namespace rz::bake
