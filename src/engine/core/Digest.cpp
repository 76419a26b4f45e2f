/*
 * Hashes the bytes with OpenSSL and prints the digest in hexadecimal.
 */
#include "engine/core/Digest.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace rz {

std::string sha256(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    // Two digits per byte keep leading zeros: 10 becomes 0a.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace rz
