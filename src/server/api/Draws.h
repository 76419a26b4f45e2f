#pragma once

#include <optional>
#include <string>

#include "engine/core/Random.h"

namespace rz::server {

/// Where new keys and codes come from: the system's secure random numbers, or, for a played test that must end the
/// same way in every run, a generator started from the test's seed.
class Draws {
public:
    explicit Draws(std::optional<std::uint64_t> seed = {});

    /// `length` letters of `alphabet`.
    std::string text(int length, std::string_view alphabet);

private:
    std::optional<Random> seeded_;
};

}  // namespace rz::server
