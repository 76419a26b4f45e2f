#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Node.h"

// A pack holds only data. Each JSON file under content/castle/keys/ or content/racing/keys/ lists content keys, and
// says of each what kind of thing it is:
//
//     { "DinoEra0": { "kind": "track", "data": { "layout": "racing/tracks/dino0" } } }
//
// The floor that owns a kind says once, when the game is put together, how one is built:
//
//     addContentKind("track", [](Node& node, const Json& data) { node.add<Track>(fromJson<TrackData>(data)); });
namespace rz {

/// What a content key stands for.
struct ContentObject {
    std::string kind;
    Json data;
    RZ_FIELDS(kind, data)
};

/// Fills a new node, which is named by its key and wakes afterwards.
using ContentBuilder = std::function<void(Node& node, const Json& data)>;

void addContentKind(const std::string& kind, ContentBuilder build);
/// Throws for a kind that nobody has added.
const ContentBuilder& builderOf(const std::string& kind);

}  // namespace rz
