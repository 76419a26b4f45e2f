/*
 * Derives stream declarations from C++ types at compile time. typeOf maps a field's type to its
 * declared Type, layoutOf gathers these into the layout of a record or a list, and collectLayouts
 * walks a record type to list the layouts within it, in the form that readGraph takes as `known`.
 * A field type without a mapping stops the build.
 */
#pragma once

#include <optional>

#include "records/RecordArray.h"
#include "records/nrbf/Graph.h"

// How the types of our records are declared in a stream. A record is an `RZ_FIELDS` struct with a `className`.
namespace rz::nrbf {

// For a T without a `value_type` these concepts are simply false, not an error, so they can be
// tested on any type.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept BareArray = std::same_as<T, RecordArray<typename T::value_type>>;

// Matches exact types only. A double or a 64-bit integer gives None, and typeOf then refuses it.
template <class T>
inline constexpr PrimitiveType primitiveOf = std::same_as<T, bool>           ? PrimitiveType::Boolean
                                             : std::same_as<T, std::uint8_t> ? PrimitiveType::Byte
                                             : std::same_as<T, int>          ? PrimitiveType::Int32
                                             : std::same_as<T, float>        ? PrimitiveType::Single
                                             : std::same_as<T, DateTime>     ? PrimitiveType::DateTime
                                                                             : PrimitiveType::None;

template <class Item>
std::string listClassOf() {
    constexpr std::string_view baseLibrary =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    // The item's class is named along with its library: ours for a record, the base library for
    // `System.Int32` and `System.String`.
    if constexpr (Record<Item>) {
        return fmt::format("{}[[{}, {}]]", listClass, Item::className, gameLibrary);
    } else {
        static_assert(std::same_as<Item, int> || std::same_as<Item, std::string>);
        return fmt::format("{}[[System.{}, {}]]", listClass, std::same_as<Item, int> ? "Int32" : "String", baseLibrary);
    }
}

template <class T>
Type typeOf() {
    if constexpr (primitiveOf<T> != PrimitiveType::None) {
        return {BinaryType::Primitive, primitiveOf<T>};
    } else if constexpr (std::same_as<T, std::string>) {
        return {BinaryType::String};
    } else if constexpr (Record<T>) {
        return {.kind = BinaryType::Class, .className = std::string(T::className)};
    } else if constexpr (Optional<T>) {
        // An optional is declared just like what it wraps; the declaration does not show that it
        // may be absent.
        return typeOf<typename T::value_type>();
    } else if constexpr (List<T>) {
        return {.kind = BinaryType::SystemClass, .className = listClassOf<typename T::value_type>()};
    } else {
        static_assert(BareArray<T>);
        const Type item = typeOf<typename T::value_type>();
        // Arrays of primitives and of texts have kinds of their own. An array of records is a
        // class named after its item, with "[]" added.
        if (item.kind == BinaryType::Primitive) return {BinaryType::PrimitiveArray, item.primitive};
        if (item.kind == BinaryType::String) return {BinaryType::StringArray};
        return {.kind = BinaryType::Class, .className = item.className + "[]"};
    }
}

template <Record T>
ClassLayout layoutOf() {
    ClassLayout layout{.name = std::string(T::className)};
    // The default-built record serves only to visit the fields; their names and types count, not
    // their values.
    T{}.forEachField([&]<class Field>(std::string_view name, const Field&) {
        layout.members.push_back({std::string(name), typeOf<Field>()});
    });
    return layout;
}

template <List T>
ClassLayout layoutOf() {
    using Item = typename T::value_type;
    // These are the fields of .NET's own list. Its array may be longer than the list, which is why
    // `_size` is stored beside it.
    return {listClassOf<Item>(),
            {{"_items", typeOf<RecordArray<Item>>()}, {"_size", typeOf<int>()}, {"_version", typeOf<int>()}}};
}

/// Adds the layout of every class that a `T` can hold.
template <class T>
void collectLayouts(std::vector<ClassLayout>& layouts) {
    // For a list of records this adds the list's layout, and the call for its item adds the
    // record's. A class reached by two ways is added twice. No record type may lead back to
    // itself, since only primitives and texts end the recursion.
    if constexpr (Record<T> || List<T>) layouts.push_back(layoutOf<T>());
    if constexpr (Record<T>)
        T{}.forEachField([&]<class Field>(std::string_view, const Field&) { collectLayouts<Field>(layouts); });
    if constexpr (Optional<T> || List<T> || BareArray<T>) collectLayouts<typename T::value_type>(layouts);
}

}  // namespace rz::nrbf
