/*
 * Serializes a Graph into the stream format that GraphReader reads. Objects wait in a queue that
 * starts with the root; writing one appends those it refers to, so they follow side by side rather
 * than nested. Two records of what is done steer the output: the ids already written, which keep
 * shared or circular references from being written twice, and the classes already described, whose
 * later instances only name the first. What the root does not lead to is left out.
 */
#include <deque>
#include <set>

#include "records/nrbf/Graph.h"

namespace rz::nrbf {
namespace {

/// Writes the root and then whatever was referred to, in that order. A text stands where it is first used.
class GraphWriter {
public:
    // The library needs an id that no object has, so it takes the one after the highest: with
    // objects up to 7 it is 8. The graph must hold at least one object.
    explicit GraphWriter(const Graph& graph) : graph_(graph), library_(graph.objects.rbegin()->first + 1) {}

    Bytes write() {
        constexpr ObjectId noHeaders = -1;
        // The type of each constant sets how many bytes it takes in the stream.
        constexpr std::int32_t majorVersion = 1, minorVersion = 0;
        put(RecordType::SerializedStreamHeader, graph_.root, noHeaders, majorVersion, minorVersion);
        // A text refers to nothing, so no class can follow that would need the library. Otherwise
        // its record must come before the first class that names its id.
        if (!isText(graph_.root)) {
            put(RecordType::BinaryLibrary, library_);
            putText(gameLibrary);
        }
        for (waiting_ = {graph_.root}; !waiting_.empty(); waiting_.pop_front()) putObject(waiting_.front());
        put(RecordType::MessageEnd);
        return std::move(out_.bytes);
    }

private:
    bool isText(ObjectId id) const { return std::holds_alternative<std::string>(graph_.objects.at(id)); }

    void putObject(ObjectId id) {
        // The id is marked before the contents are written, so an object that refers to itself
        // finds itself done. An id that is not in the graph throws in at().
        if (written_.insert(id).second)
            std::visit([&](const auto& object) { putObject(id, object); }, graph_.objects.at(id));
    }

    void putObject(ObjectId id, const std::string& text) {
        put(RecordType::BinaryObjectString, id);
        putText(text);
    }

    void putObject(ObjectId id, const Array& array) {
        const Type& type = array.itemType;
        const auto count = std::int32_t(array.items.size());
        if (type.kind == BinaryType::String) {
            put(RecordType::ArraySingleString, id, count);
        } else if (type.kind == BinaryType::Primitive) {
            put(RecordType::ArraySinglePrimitive, id, count, type.primitive);
        } else {
            constexpr std::int32_t rank = 1;
            // Rank, length and item kind must keep this order, and the detail of the type comes
            // after them.
            put(RecordType::BinaryArray, id, BinaryArrayType::Single, rank, count, type.kind);
            putTypeDetail(type);
        }
        for (const Value& item : array.items) putValue(type, item);
    }

    void putObject(ObjectId id, const Instance& instance) {
        const ClassLayout& layout = *instance.layout;
        // The first instance of a class carries its layout. If that was object 1, object 4 of the
        // same class is written as ClassWithId 4, 1 and then its values. Classes are told apart by
        // name alone, so one name must stand for one layout.
        if (const auto [described, isFirst] = describedBy_.emplace(layout.name, id); isFirst)
            putLayout(id, layout);
        else
            put(RecordType::ClassWithId, id, described->second);
        for (std::size_t i = 0; i < layout.members.size(); ++i) putValue(layout.members[i].type, instance.members[i]);
    }

    void putLayout(ObjectId id, const ClassLayout& layout) {
        const bool isOurs = !namesClass(layout.name, listClass);
        put(isOurs ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
        putText(layout.name);
        put(std::int32_t(layout.members.size()));
        // Names, kinds and details go out in three separate runs, as readLayout takes them in.
        for (const Member& member : layout.members) putText(member.name);
        for (const Member& member : layout.members) put(member.type.kind);
        for (const Member& member : layout.members) putTypeDetail(member.type);
        if (isOurs) put(library_);
    }

    // The counterpart of GraphReader::readType. It goes by which fields are filled, so a Type must
    // leave empty those that its kind does not use.
    void putTypeDetail(const Type& type) {
        if (type.primitive != PrimitiveType::None) put(type.primitive);
        if (!type.className.empty()) putText(type.className);
        if (type.kind == BinaryType::Class) put(library_);
    }

    void putValue(const Type& type, const Value& value) {
        if (type.kind == BinaryType::Primitive) return putPrimitive(type.primitive, value);
        const auto* reference = std::get_if<Reference>(&value);
        if (!reference) return put(RecordType::ObjectNull);
        // Only a text is written in place, and only once; its next use is a reference. Other
        // objects always wait their turn, so writing does not recurse along the graph.
        if (isText(reference->id) && !written_.contains(reference->id)) return putObject(reference->id);
        put(RecordType::MemberReference, reference->id);
        // The same id may be queued repeatedly, or be written already. putObject then skips it.
        waiting_.push_back(reference->id);
    }

    // The value must hold the alternative that the declared type calls for. std::get throws on
    // another, null included.
    void putPrimitive(PrimitiveType type, const Value& value) {
        switch (type) {
            case PrimitiveType::Boolean: return put(std::get<bool>(value));
            case PrimitiveType::Byte: return put(std::uint8_t(std::get<std::int64_t>(value)));
            case PrimitiveType::Int32: return put(std::int32_t(std::get<std::int64_t>(value)));
            case PrimitiveType::Single: return put(float(std::get<double>(value)));
            case PrimitiveType::DateTime: {
                const auto ticks = std::uint64_t((std::get<DateTime>(value) - DateTime{}) * ticksPerSecond);
                return put(ticks == 0 ? ticks : ticks | localKind);
            }
            default: fail("no record has a member of primitive type {}", int(type));
        }
    }

    void putText(std::string_view text) {
        std::size_t length = text.size();
        // The low seven bits go first, with the top bit set while more follow: 300 becomes 0xAC
        // 0x02.
        for (; length >= 0x80; length >>= 7) put(std::uint8_t(length | 0x80));
        put(std::uint8_t(length));
        out_.bytes += text;
    }

    // The fold writes the arguments from left to right, each in the width of its own type, so
    // callers cast to the exact type that the format wants.
    template <class... Values>
    void put(Values... values) {
        (out_.write(values), ...);
    }

    const Graph& graph_;
    const ObjectId library_;
    BinaryWriter out_;
    std::deque<ObjectId> waiting_;
    std::set<ObjectId> written_;
    std::map<std::string, ObjectId> describedBy_;
};

}  // namespace

Bytes writeGraph(const Graph& graph) { return GraphWriter(graph).write(); }

}  // namespace rz::nrbf
