#pragma once

#include <optional>

#include "server/StandIn.h"

namespace rz::server {

/// Runs the stand-in inside the game for each host that the settings leave empty, and points those settings at it.
/// Construct it after the engine.
class LocalHosts {
public:
    /// With a seed the stand-in draws its keys and codes from it.
    explicit LocalHosts(std::optional<std::uint64_t> seed = {});
    /// Lets the requests under way reach the stand-in first.
    ~LocalHosts();

private:
    std::optional<StandIn> standIn_;
};

}  // namespace rz::server
