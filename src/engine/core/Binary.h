#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace rz {

/// Raw bytes. A string, so that files, packs, requests and digests all share one type.
using Bytes = std::string;

/// Numbers, vectors, colours and structs of them.
template <class T>
concept PlainValue = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

/// Writes the form that baked assets take: plain values as they lie in memory, lists and texts behind their length,
/// records field by field.
class BinaryWriter {
public:
    template <class T>
    void write(const T& value) {
        if constexpr (Record<T>) {
            value.forEachField([&](std::string_view, const auto& member) { write(member); });
        } else if constexpr (requires { value.has_value(); }) {
            write(value.has_value());
            if (value) write(*value);
        } else if constexpr (PlainValue<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else {
            write(std::uint32_t(value.size()));
            for (const auto& item : value) write(item);
        }
    }

    Bytes bytes;
};

/// Reads what `BinaryWriter` wrote, and throws where the bytes run out.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : rest_(bytes) {}

    template <class T>
    void read(T& value) {
        if constexpr (Record<T>) {
            value.forEachField([&](std::string_view, auto& member) { read(member); });
        } else if constexpr (std::is_same_v<T, bool>) {
            value = read<std::uint8_t>() != 0;
        } else if constexpr (requires { value.has_value(); }) {
            if (read<bool>()) read(value.emplace());
        } else if constexpr (PlainValue<T>) {
            std::memcpy(static_cast<void*>(&value), take(sizeof value).data(), sizeof value);
        } else {
            const auto count = read<std::uint32_t>();
            if (count > rest_.size()) fail("a list is longer than the data that holds it");
            value.resize(count);
            for (auto& item : value) read(item);
        }
    }
    template <class T>
    T read() {
        T value{};
        read(value);
        return value;
    }

    std::string_view take(std::size_t count) {
        if (count > rest_.size()) fail("the data ends too early");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

private:
    std::string_view rest_;
};

Bytes toBinary(const auto& value) {
    BinaryWriter writer;
    writer.write(value);
    return std::move(writer.bytes);
}

template <class T>
T fromBinary(std::string_view bytes) {
    return BinaryReader(bytes).read<T>();
}

}  // namespace rz
