#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// The vocabulary of MS-NRBF, under the names that the format's own document uses.
namespace rz::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they lie");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    BinaryObjectString,
    BinaryArray,
    MemberPrimitiveTyped,
    MemberReference,
    ObjectNull,
    MessageEnd,
    BinaryLibrary,
    ObjectNullMultiple256,
    ObjectNullMultiple,
    ArraySinglePrimitive,
    ArraySingleObject,
    ArraySingleString,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class BinaryArrayType : std::uint8_t {
    Single,
    Jagged,
    Rectangular,
    SingleOffset,
    JaggedOffset,
    RectangularOffset
};

enum class PrimitiveType : std::uint8_t {
    None,
    Boolean,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

using ObjectId = std::int32_t;

/// A date-time is a count of ticks since the year 1, with its kind in the two top bits.
inline constexpr std::int64_t ticksPerSecond = 10'000'000;
inline constexpr std::uint64_t ticksMask = ~std::uint64_t{0} >> 2, localKind = std::uint64_t{2} << 62;

inline constexpr std::string_view listClass = "System.Collections.Generic.List`1";

/// The declared type of a member or of an array's items.
struct Type {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  ///< for Primitive and PrimitiveArray
    std::string className;                          ///< for SystemClass and Class
};

struct Member {
    std::string name;
    Type type;
};

struct ClassLayout {
    std::string name;
    std::vector<Member> members;
};

/// Whether a name in a stream means `wanted`, in whichever namespace or outer class and with whichever type arguments.
inline bool namesClass(std::string_view name, std::string_view wanted) {
    name = name.substr(0, name.find("[["));
    if (!name.ends_with(wanted)) return false;
    name.remove_suffix(wanted.size());
    return name.empty() || name.ends_with('.') || name.ends_with('+');
}

}  // namespace rz::nrbf
