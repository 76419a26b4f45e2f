#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace rz::workshop {

/// Probes the network as it starts, then posts a bare upgrade command and keeps the reply.
class NetworkTesting : public Component {
public:
    explicit NetworkTesting(std::string parentName) : parentName(std::move(parentName)) {}

    std::string parentName, returnJson;
    bool internetAda = false;

private:
    void start() override { run(probeAndPost()); }
    Routine probeAndPost();
};

class TestPostJson : public Component {
public:
    /// Posts the development login. Only the log shows what came of it.
    Routine TestLogin(std::string username, std::string password);
};

}  // namespace rz::workshop
