/*
 * Parses the JSON given to it into a list at the start, checks that a sample survives the trip
 * through text and a file, and then polls the connection and two keys on each update.
 */
#include "workshop/scripts/CheckNetwork.h"

#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/storage/Folders.h"

namespace rz::workshop {
namespace {

void tryRoundTrips() {
    const std::string json = toJson(StatsExample{99, 232.42342f, "Siapapun Boleh"}).dump();
    log::info("{}", json);
    const auto again = fromJson<StatsExample>(Json::parse(json));
    for (const std::string& value : {std::to_string(again.level), fmt::format("{}", again.Terserah), again.Nama})
        log::info("sudah dari json {}", value);

    const Path file = folders().data / "savefile.json";
    // The file is read back only if writing succeeded.
    if (replaceFile(file, json) && readFile(file) != json) log::warning("{} reads back differently", file.string());
}

}  // namespace

void CheckNetwork::start() {
    SC = fromJson<StatusContoh>(Json::parse(JsonTestStats));
    tryRoundTrips();
}

void CheckNetwork::update() {
    CheckInternet();
    if (input().key(Key::M).pressed && !SC.data.empty()) ++SC.data.front().speed;
    // Handled after M, so pressing both in one frame writes the raised speed.
    if (input().key(Key::S).pressed) JsonSetelahTambah = JsonTestStats = toJson(SC).dump();
}

void CheckNetwork::CheckInternet() { Connected = http().online(); }

}  // namespace rz::workshop
