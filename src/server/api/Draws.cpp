/*
 * Makes random text from one byte per letter, and fails rather than go on with bytes that the
 * system could not fill.
 */
#include "server/api/Draws.h"

#include <vector>

#include <openssl/rand.h>

#include "engine/core/Log.h"

namespace rz::server {

Draws::Draws(std::optional<std::uint64_t> seed) {
    if (seed) seeded_.emplace(*seed);
}

std::string Draws::text(int length, std::string_view alphabet) {
    std::vector<unsigned char> bytes(length);
    if (seeded_)
        for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(seeded_->next());
    else if (RAND_bytes(bytes.data(), length) != 1)
        fail("the system has no random numbers");
    std::string text;
    // Letters are equally likely only if the alphabet's size divides 256: with 32 letters, 8 byte
    // values lead to each.
    for (const unsigned char byte : bytes) text += alphabet[byte % alphabet.size()];
    return text;
}

}  // namespace rz::server
