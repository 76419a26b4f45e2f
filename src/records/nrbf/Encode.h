#pragma once

#include "records/nrbf/Schema.h"

namespace rz::nrbf {

/// Turns a record into the objects of a graph, numbered from 1.
class Encoder {
public:
    Graph graph{.root = 1};

    template <class T>
    Value add(const T& value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, DateTime>) {
            return value;
        } else if constexpr (std::integral<T>) {
            return std::int64_t{value};
        } else if constexpr (std::floating_point<T>) {
            return double{value};
        } else if constexpr (Optional<T>) {
            return value ? add(*value) : Value{};
        } else {
            const ObjectId id = nextId_++;
            graph.objects.emplace(id, objectOf(value));
            return Reference{id};
        }
    }

private:
    static std::string objectOf(const std::string& text) { return text; }

    template <Record T>
    Instance objectOf(const T& record) {
        Instance instance{std::make_shared<const ClassLayout>(layoutOf<T>())};
        record.forEachField([&](std::string_view, const auto& member) {
            instance.members.push_back(isAbsent(member) ? Value{} : add(member));
        });
        return instance;
    }

    template <List T>
    Instance objectOf(const T& list) {
        const RecordArray<typename T::value_type> items(list.begin(), list.end());
        const int size = int(list.size()), version = size;
        return {std::make_shared<const ClassLayout>(layoutOf<T>()), {add(items), add(size), add(version)}};
    }

    template <BareArray T>
    Array objectOf(const T& items) {
        Array array{typeOf<typename T::value_type>()};
        for (const auto& item : items) array.items.push_back(add(item));
        return array;
    }

    /// A text that was never filled in is written as null. A member that must tell the two apart is an optional.
    static bool isAbsent(const std::string& text) { return text.empty(); }
    static bool isAbsent(const auto&) { return false; }

    ObjectId nextId_ = graph.root;
};

/// The stream of a record or of a text.
Bytes encode(const auto& root) {
    Encoder encoder;
    encoder.add(root);
    return writeGraph(encoder.graph);
}

}  // namespace rz::nrbf
