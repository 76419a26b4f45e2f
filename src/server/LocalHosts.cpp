#include "server/LocalHosts.h"

#include "engine/net/Http.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Settings.h"

namespace rz::server {

LocalHosts::LocalHosts(std::optional<std::uint64_t> seed) {
    for (const char* host : {"backend.host", "content.host"}) {
        if (!settings().text(host).empty()) continue;
        if (!standIn_)
            standIn_.emplace(StandInOptions{.dataFolder = folders().data / "server",
                                            .apiKey = settings().text("backend.api_key"),
                                            .seed = seed},
                             wallClock());
        settings().set(host, standIn_->url());
    }
}

LocalHosts::~LocalHosts() { http().finish(); }

}  // namespace rz::server
