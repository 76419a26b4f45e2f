/*
 * Parses a .NET binary serialization stream into a Graph in one forward pass: the header, then
 * records until MessageEnd. An object may stand inside another's values, so readObject, readBody,
 * readValues and readRecordInto call one another; the inner object goes into the same flat map and
 * leaves a Reference in its place. Layouts are kept by object id, because a later instance may
 * name an earlier one instead of describing its class again. Input that breaks a rule throws, and
 * the half-read graph goes with the reader.
 */
#include <algorithm>

#include "records/nrbf/Graph.h"

namespace rz::nrbf {
namespace {

/// Far beyond any save. Five bytes can claim two billion nulls, so the stream's size alone is no bound.
constexpr std::size_t mostValues = 200'000;
// Reading recurses for an object that stands inside another, so this bounds the stack. A mere
// reference adds no depth, however long the chain of objects is.
constexpr int deepestNesting = 32;

class GraphReader {
public:
    GraphReader(std::string_view bytes, const std::vector<ClassLayout>& known) : in_(bytes), known_(known) {}

    Graph read() {
        readHeader();
        for (RecordType record = nextRecord(); record != RecordType::MessageEnd; record = nextRecord())
            readObject(record);
        // A member is not moved by a plain return, so without the move the whole graph would be
        // copied. The reader is spent afterwards.
        return std::move(graph_);
    }

private:
    using Layout = std::shared_ptr<const ClassLayout>;

    void readHeader() {
        if (in_.read<RecordType>() != RecordType::SerializedStreamHeader) fail("the stream has no header");
        graph_.root = in_.read<ObjectId>();
        in_.read<ObjectId>();  // of remoting headers, which a save has none of
        if (in_.read<std::int32_t>() != 1 || in_.read<std::int32_t>() != 0) fail("the version is not 1.0");
    }

    /// Library records may stand before any other, and tell us nothing.
    RecordType nextRecord() {
        for (;;) {
            const auto record = in_.read<RecordType>();
            // MessageEnd comes back like any other record: between objects it ends the loop in
            // read(), inside one it ends up in readBody and fails.
            if (record != RecordType::BinaryLibrary) return record;
            in_.read<ObjectId>();
            readText();
        }
    }

    Reference readObject(RecordType record) {
        if (++depth_ > deepestNesting) fail("objects are nested too deeply");
        const auto id = in_.read<ObjectId>();
        // The body is read before the emplace, so inner objects are in the map before the one that
        // holds them. A repeated id throws, even if the two objects are alike.
        if (!graph_.objects.emplace(id, readBody(record, id)).second) fail("object {} is there twice", id);
        --depth_;
        return {id};
    }

    std::variant<std::string, Array, Instance> readBody(RecordType record, ObjectId id) {
        switch (record) {
            case RecordType::BinaryObjectString: return readText();
            // The id read here is the second of the record: it names the object whose layout this
            // one shares. The object's own id was read by readObject.
            case RecordType::ClassWithId: return readInstance(layoutOf(in_.read<ObjectId>()));
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            // The layout is stored before the members are read, so that an instance of the same
            // class among them can already name it.
            case RecordType::ClassWithMembersAndTypes: return readInstance(layouts_[id] = readLayout(record));
            case RecordType::BinaryArray: return readBinaryArray();
            case RecordType::ArraySingleObject: return readItems(readCount(), {BinaryType::Object});
            case RecordType::ArraySingleString: return readItems(readCount(), {BinaryType::String});
            case RecordType::ArraySinglePrimitive: {
                // The count stands before the type in the stream. It is read in a statement of its
                // own because C++ leaves open which argument of a call is evaluated first.
                const std::size_t count = readCount();
                return readItems(count, readType(BinaryType::Primitive));
            }
            default: fail("a record of type {} does not belong here", int(record));
        }
    }

    Layout layoutOf(ObjectId id) const {
        const auto found = layouts_.find(id);
        // Only objects that brought their own layout are found. One that borrowed its layout
        // cannot be named in turn.
        if (found == layouts_.end()) fail("object {} describes no class", id);
        return found->second;
    }

    Layout readLayout(RecordType record) {
        ClassLayout layout{.name = readText()};
        // Names are charged to the budget as well as values: the first instance of a class with
        // three members costs six.
        const std::size_t count = spend(readCount());
        while (layout.members.size() < count) layout.members.push_back({.name = readText()});

        if (record == RecordType::SystemClassWithMembers || record == RecordType::ClassWithMembers) {
            for (Member& member : layout.members) member.type = knownType(layout.name, member.name);
        } else {
            // All the kinds come first, then the details of all the members, so the two loops
            // cannot be joined.
            for (Member& member : layout.members) member.type.kind = in_.read<BinaryType>();
            for (Member& member : layout.members) member.type = readType(member.type.kind);
        }
        // Only these two records end with a library id. Reading it for a system class would
        // swallow the start of the first member.
        if (record == RecordType::ClassWithMembers || record == RecordType::ClassWithMembersAndTypes)
            in_.read<ObjectId>();  // of the library
        return std::make_shared<const ClassLayout>(std::move(layout));
    }

    Type knownType(std::string_view className, std::string_view memberName) const {
        for (const ClassLayout& layout : known_) {
            // The name of a generic class is cut at its type arguments, so these play no part in
            // the match. Without "[[", find gives npos and the name stays whole. The first layout
            // that fits wins.
            const auto member = std::ranges::find(layout.members, memberName, &Member::name);
            if (member != layout.members.end() && namesClass(className, layout.name.substr(0, layout.name.find("[["))))
                return member->type;
        }
        fail("a member has no type and is none of ours");
    }

    Type readType(BinaryType kind) {
        // The byte was cast to the enum unchecked, so a kind beyond the last one is caught here,
        // before anything is read by it.
        if (kind > BinaryType::PrimitiveArray) fail("there is no type of kind {}", int(kind));
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
            type.primitive = in_.read<PrimitiveType>();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.className = readText();
        if (kind == BinaryType::Class) in_.read<ObjectId>();  // of the library
        return type;
    }

    Instance readInstance(const Layout& layout) {
        const auto typeAt = [&](std::size_t index) -> const Type& { return layout->members[index].type; };
        // Members stand at the same index as in the layout, and there are as many of them. The
        // writer relies on this pairing.
        return {layout, readValues(layout->members.size(), typeAt)};
    }

    Array readBinaryArray() {
        const auto shape = in_.read<BinaryArrayType>();
        // A rank of one means that exactly one length follows, and one lower bound if the shape
        // has an offset.
        if (shape > BinaryArrayType::RectangularOffset || readCount() != 1) fail("an array is not a plain row");
        const std::size_t count = readCount();
        if (shape >= BinaryArrayType::SingleOffset) in_.read<std::int32_t>();  // the index of the first item
        return readItems(count, readType(in_.read<BinaryType>()));
    }

    Array readItems(std::size_t count, const Type& type) {
        return {type, readValues(count, [&](std::size_t) -> const Type& { return type; })};
    }

    template <class TypeAt>
    std::vector<Value> readValues(std::size_t count, TypeAt typeAt) {
        // Charged before the first value is read, so an absurd count fails before any memory is
        // taken for it.
        spend(count);
        std::vector<Value> values;
        // One record can add several values, so the vector's size is the index. With five wanted
        // and two read, a run of three nulls ends the loop.
        while (values.size() < count) {
            const Type& type = typeAt(values.size());
            if (type.kind == BinaryType::Primitive)
                values.push_back(readPrimitive(type.primitive));
            else
                readRecordInto(values, count - values.size());
        }
        return values;
    }

    void readRecordInto(std::vector<Value>& values, std::size_t room) {
        const auto addNulls = [&](std::size_t count) {
            // Checked before the resize: with room for three, a run of four throws instead of
            // spilling past the end of the object.
            if (count > room) fail("a run of nulls is longer than what holds it");
            values.resize(values.size() + count);
        };
        switch (const RecordType record = nextRecord()) {
            case RecordType::ObjectNull: return addNulls(1);
            case RecordType::ObjectNullMultiple256: return addNulls(in_.read<std::uint8_t>());
            case RecordType::ObjectNullMultiple: return addNulls(readCount());
            case RecordType::MemberReference: return values.push_back(Reference{in_.read<ObjectId>()});
            // A primitive in a slot not declared as one brings its type along, ahead of the value.
            case RecordType::MemberPrimitiveTyped: return values.push_back(readPrimitive(in_.read<PrimitiveType>()));
            default: return values.push_back(readObject(record));
        }
    }

    /// What no record of ours can hold is stepped over and reads as null.
    Value readPrimitive(PrimitiveType type) {
        // Integers are widened to one signed 64-bit alternative and floats to double, so users of
        // a Value need not know the stored width.
        switch (type) {
            case PrimitiveType::Boolean: return in_.read<bool>();
            case PrimitiveType::Byte: return std::int64_t{in_.read<std::uint8_t>()};
            case PrimitiveType::SByte: return std::int64_t{in_.read<std::int8_t>()};
            case PrimitiveType::Int16: return std::int64_t{in_.read<std::int16_t>()};
            case PrimitiveType::UInt16: return std::int64_t{in_.read<std::uint16_t>()};
            case PrimitiveType::Int32: return std::int64_t{in_.read<std::int32_t>()};
            case PrimitiveType::UInt32: return std::int64_t{in_.read<std::uint32_t>()};
            case PrimitiveType::Int64: return in_.read<std::int64_t>();
            case PrimitiveType::Single: return double{in_.read<float>()};
            case PrimitiveType::Double: return in_.read<double>();
            case PrimitiveType::DateTime:
                return DateTime{}.plusSeconds(std::int64_t(in_.read<std::uint64_t>() & ticksMask) / ticksPerSecond);
            case PrimitiveType::UInt64:
            case PrimitiveType::TimeSpan: in_.read<std::uint64_t>(); return {};
            case PrimitiveType::Decimal: readText(); return {};
            // A character is UTF-8, and the leading ones of its first byte tell its length. 0xE2
            // has three, so two more bytes are skipped; an ASCII byte has none, and the max keeps
            // the count from being -1.
            case PrimitiveType::Char: in_.take(std::max(std::countl_one(in_.read<std::uint8_t>()) - 1, 0)); return {};
            default: fail("there is no primitive type {}", int(type));
        }
    }

    /// The length comes first, seven bits a byte, in at most five bytes.
    std::string readText() {
        std::size_t length = 0;
        for (int shift = 0; shift < 5 * 7; shift += 7) {
            const auto part = in_.read<std::uint8_t>();
            // The lowest seven bits come first: 0xC8 0x01 gives 72, then 1 << 7, together 200. A
            // byte below 0x80 is the last.
            length |= std::size_t(part & 0x7f) << shift;
            if (part < 0x80) return std::string(in_.take(length));
        }
        fail("a text's length does not end");
    }

    std::size_t readCount() {
        const auto count = in_.read<std::int32_t>();
        // Tested while still signed; as a std::size_t, -1 would be an enormous count.
        if (count < 0) fail("a count is negative");
        return std::size_t(count);
    }

    std::size_t spend(std::size_t values) {
        // The sum runs over the whole stream, so many middling arrays are stopped just as one huge
        // array is.
        if ((spent_ += values) > mostValues) fail("the stream holds more than a save can");
        return values;
    }

    BinaryReader in_;
    // Held by reference, so the caller's layouts must outlive the reader.
    const std::vector<ClassLayout>& known_;
    Graph graph_;
    std::map<ObjectId, Layout> layouts_;
    std::size_t spent_ = 0;
    int depth_ = 0;
};

}  // namespace

Graph readGraph(std::string_view bytes, const std::vector<ClassLayout>& known) {
    return GraphReader(bytes, known).read();
}

}  // namespace rz::nrbf
