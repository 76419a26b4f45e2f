/*
 * Turns a content key into a node under the given parent, by way of the key table and the builder
 * of its kind.
 */
#include "shell/content/Spawn.h"

namespace rz {

Node& spawnContent(DatabaseInformation& database, GameType world, const std::string& key, Vec3 position, Quat rotation,
                   Node& parent) {
    const KeyTable& keys = database.of(world);
    const auto found = keys.find(key);
    if (found == keys.end()) fail("the {} world has no content key \"{}\"", contentOf(world).folder, key);
    // Found before the spawn, so an unknown kind fails before there is a node.
    const ContentBuilder& build = builderOf(found->second.kind);
    return parent.spawn(key, [&](Node& node) {
        node.localPosition = position;
        node.localRotation = rotation;
        build(node, found->second.data);
    });
}

}  // namespace rz
