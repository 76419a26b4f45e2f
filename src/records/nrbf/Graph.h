#pragma once

#include <map>
#include <memory>
#include <variant>

#include "engine/core/Binary.h"
#include "engine/core/DateTime.h"
#include "records/nrbf/Format.h"

namespace rz::nrbf {

struct Reference {
    ObjectId id;
};

/// A member or an item. The first alternative is null.
using Value = std::variant<std::monostate, bool, std::int64_t, double, DateTime, Reference>;

struct Array {
    Type itemType;
    std::vector<Value> items;
};

struct Instance {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> members;
};

/// The objects of one stream as inert data: reading a stream never builds what it names.
struct Graph {
    ObjectId root = 0;
    std::map<ObjectId, std::variant<std::string, Array, Instance>> objects;
};

/// Throws unless `bytes` is a whole, sound stream. A writer may leave out the member types of classes that the reader
/// knows; they are then taken from `known`.
Graph readGraph(std::string_view bytes, const std::vector<ClassLayout>& known);

Bytes writeGraph(const Graph& graph);

/// The library that our own classes are written under. Reading accepts any.
inline constexpr std::string_view gameLibrary = "Radezir, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace rz::nrbf
