#pragma once

#include <cmath>
#include <limits>
#include <utility>

#include "records/nrbf/Schema.h"

namespace rz::nrbf {

/// Fills a record from a graph. The record's type decides what is built, and the graph has to agree with it. Members
/// are matched by name; one that is null or missing keeps its value.
class Decoder {
public:
    explicit Decoder(Graph graph) : graph_(std::move(graph)) {}

    Value root() const { return Reference{graph_.root}; }

    template <class T>
    void read(const Value& value, T& into) {
        if (std::holds_alternative<std::monostate>(value)) return;
        spend(sizeof(T));
        if constexpr (std::same_as<T, bool> || std::same_as<T, DateTime>) {
            into = as<T>(value);
        } else if constexpr (std::integral<T>) {
            if (!std::in_range<T>(as<std::int64_t>(value))) fail("a number is out of range");
            into = T(as<std::int64_t>(value));
        } else if constexpr (std::floating_point<T>) {
            // JSON has no form for the others, and every record must have a JSON form.
            if (std::abs(as<double>(value)) <= std::numeric_limits<T>::max()) into = T(as<double>(value));
        } else if constexpr (std::same_as<T, std::string>) {
            into = object<std::string>(value);
            spend(into.size());
        } else if constexpr (Optional<T>) {
            read(value, into.emplace());
        } else if constexpr (Record<T>) {
            const Instance& instance = instanceOf(value, T::className);
            into.forEachField([&](std::string_view name, auto& field) { read(member(instance, name), field); });
        } else if constexpr (List<T>) {
            const Instance& list = instanceOf(value, listClass);
            readItems(object<Array>(member(list, "_items")), as<std::int64_t>(member(list, "_size")), into);
        } else {
            const Array& array = object<Array>(value);
            readItems(array, std::ssize(array.items), into);
        }
    }

private:
    /// Many references to one large object would otherwise make a small stream into a huge record.
    static constexpr std::size_t mostBytes = 16 << 20;

    template <class Item>
    void readItems(const Array& array, std::int64_t count, std::vector<Item>& into) {
        if (count < 0 || count > std::ssize(array.items)) fail("a list is longer than its array");
        into.assign(std::size_t(count), Item{});
        for (std::size_t i = 0; i < into.size(); ++i) read(array.items[i], into[i]);
    }

    template <class T>
    static const T& as(const auto& variant) {
        const T* found = std::get_if<T>(&variant);
        if (!found) fail("a value is not of the type that its place asks for");
        return *found;
    }

    template <class T>
    const T& object(const Value& value) const {
        const auto found = graph_.objects.find(as<Reference>(value).id);
        if (found == graph_.objects.end()) fail("object {} is missing", as<Reference>(value).id);
        return as<T>(found->second);
    }

    const Instance& instanceOf(const Value& value, std::string_view className) {
        const Instance& instance = object<Instance>(value);
        spend(instance.layout->name.size() + instance.members.size());
        if (!namesClass(instance.layout->name, className)) fail("an object is not a {}", className);
        return instance;
    }

    static Value member(const Instance& instance, std::string_view name) {
        for (std::size_t i = 0; i < instance.members.size(); ++i)
            if (instance.layout->members[i].name == name) return instance.members[i];
        return {};
    }

    void spend(std::size_t bytes) {
        if ((spent_ += bytes) > mostBytes) fail("the record is larger than a save can be");
    }

    Graph graph_;
    std::size_t spent_ = 0;
};

/// Throws unless `bytes` is a sound stream whose root is a `T`.
template <class T>
T decode(std::string_view bytes) {
    std::vector<ClassLayout> known;
    collectLayouts<T>(known);
    Decoder decoder(readGraph(bytes, known));
    T root{};
    decoder.read(decoder.root(), root);
    return root;
}

}  // namespace rz::nrbf
