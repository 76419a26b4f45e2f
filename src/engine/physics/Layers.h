#pragma once

#include <cstdint>

namespace rz {

/// A set of node layers, such as `Layers::of(ground, wall)`.
struct Layers {
    std::uint32_t bits = ~0u;  ///< all of them, unless told otherwise

    static constexpr Layers of(auto... layers) { return {(0u | ... | (1u << layers))}; }
    constexpr bool has(int layer) const { return bits >> layer & 1; }
};

}  // namespace rz
