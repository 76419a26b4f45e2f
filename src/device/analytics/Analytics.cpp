/*
 * Turns each event or uninstall token into a JSON object, stamps it with the time and appends it
 * as one line to the profile's log.
 */
#include "device/analytics/Analytics.h"

#include <fstream>

#include "engine/core/Digest.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/storage/Folders.h"

namespace rz::analytics {
namespace {

void addLine(Json line) {
    line.set("time", wallClock().now().format(isoDateTime));
    std::ofstream file(folders().data / fileName, std::ios::app);
    // The flush comes before the test, so a failed open and a failed write both give the warning.
    if (!(file << line.dump() << std::endl)) log::warning("could not add to {}", fileName);
}

}  // namespace

void sendEvent(std::string_view name, const Values& values) {
    Json line = Json::object({{"event", std::string(name)}});
    if (!values.empty()) line.set("values", Json::object({values.begin(), values.end()}));
    addLine(std::move(line));
}

// Depends on the folder's path alone, so the token stays the same until the profile moves.
std::string pushToken() { return sha256(folders().data.string()); }

void setUninstallToken(std::string_view token) { addLine(Json::object({{"uninstallToken", std::string(token)}})); }

}  // namespace rz::analytics
