/*
 * Turns catalog JSON into a list of packs, refusing the whole catalog if it holds no pack or a
 * single unsound one.
 */
#include "engine/content/Catalog.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/net/Form.h"

namespace rz {
namespace {

constexpr std::int64_t largestPack = 512 << 20;
constexpr std::size_t digestLength = 64;

bool isSound(const Catalog::Entry& pack) {
    // A name that percent encoding would alter is refused, so it can be appended to a URL as it
    // stands.
    const bool plainName = !pack.file.empty() && pack.file.front() != '.' && percentEncoded(pack.file) == pack.file;
    const bool digest =
        pack.sha256.size() == digestLength && pack.sha256.find_first_not_of("0123456789abcdef") == std::string::npos;
    return plainName && digest && pack.size > 0 && pack.size <= largestPack;
}

}  // namespace

std::optional<Catalog> Catalog::parse(std::string_view json) {
    auto catalog = tryFromJson<Catalog>(json);
    if (!catalog || catalog->packs.empty() || !std::ranges::all_of(catalog->packs, isSound)) return std::nullopt;
    return catalog;
}

const Catalog::Entry* Catalog::find(std::string_view label) const {
    // The first match wins, and the pointer holds only while `packs` is left unchanged.
    const auto found = std::ranges::find(packs, label, &Entry::label);
    return found == packs.end() ? nullptr : &*found;
}

}  // namespace rz
