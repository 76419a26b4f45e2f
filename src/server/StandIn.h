#pragma once

#include <memory>

#include "engine/core/Time.h"
#include "engine/storage/Files.h"

namespace rz::server {

struct StandInOptions {
    Path dataFolder;
    std::string apiKey;
    int port = 0;  ///< 0 takes any free one
    /// For a played test: new keys and codes are drawn from it, the same in every run, instead of at random.
    std::optional<std::uint64_t> seed;
};

/// The backend and the content host, served on this machine's loopback address for as long as the object lives.
class StandIn {
public:
    /// The clock must outlive the stand-in. Throws when the port is taken or the rules are wrong.
    StandIn(StandInOptions options, const WallClock& clock);
    ~StandIn();

    /// "http://127.0.0.1:" and the port.
    const std::string& url() const;

private:
    class Running;
    std::unique_ptr<Running> running_;
};

}  // namespace rz::server
