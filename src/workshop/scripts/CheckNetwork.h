#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

namespace rz::workshop {

struct StatsExample {
    int level = 0;
    float Terserah = 0;
    std::string Nama;
    RZ_FIELDS(level, Terserah, Nama)
};

struct StatusContoh {
    struct infoDetail {
        std::string name;
        float speed = 0, attack = 0;
        std::string special, des;
        RZ_FIELDS(name, speed, attack, special, des)
    };
    std::vector<infoDetail> data;
    RZ_FIELDS(data)
};

/// Follows the connection, and tries out JSON: the key M speeds up the first entry, and S writes the list as text.
class CheckNetwork : public Component {
public:
    explicit CheckNetwork(std::string stats) : JsonTestStats(std::move(stats)) {}

    bool Connected = false;
    std::string JsonTestStats, JsonSetelahTambah;
    StatusContoh SC;

    void CheckInternet();

private:
    void start() override;
    void update() override;
};

}  // namespace rz::workshop
