#include "bake/table/TableBaker.h"

#include <set>

#include "engine/core/Text.h"
#include "records/racing/Garage.h"

namespace rz::bake {
namespace {

/// One for each thing that the wash cleans, in its order: the face, the hair, the teeth and the cologne's target.
constexpr std::size_t washTools = 4;

void checkEras(const Json& table, std::string_view kind, std::string_view id) {
    for (const Json& entry : table.items())
        if (std::ranges::find(eraLooks, entry["era"].text()) == eraLooks.end())
            fail("the {} \"{}\" is of the era \"{}\", which is none of {}, {} and {}", kind, entry[id].text(),
                 entry["era"].text(), eraLooks[0], eraLooks[1], eraLooks[2]);
}

void checkTrackScenes(Job& job, const std::vector<std::string>& named, std::string_view by) {
    std::set<std::string> scenes;
    for (const TrackInfo& track : fromJson<std::vector<TrackInfo>>(Json::parse(job.read("garage/tracks.json"))))
        scenes.insert(track.scene());
    for (const std::string& scene : named)
        if (!scenes.contains(scene))
            fail("{} names \"{}\", which is the scene of no track in garage/tracks.json", by, scene);
}

/// The game counts on these tables' lengths, or looks up what they hold in another table. A fault is refused here
/// rather than left to end a screen's handler, or to hang it, in play.
void checkTable(Job& job, const Json& table) {
    if (job.source == "garage/cars.json") return checkEras(table, "car", "name");
    if (job.source == "garage/tracks.json") return checkEras(table, "track", "key");
    if (job.source == "racing/wash/tools.json" && table.items().size() != washTools)
        fail("the wash needs {} tools, for the face, the hair, the teeth and the cologne in that order, and has {}",
             washTools, table.items().size());
    if (job.source == "racing/rules/track_table.json") {
        std::vector<std::string> scenes;
        for (const Json& row : table.items()) scenes.push_back(row["SceneName"].text());
        checkTrackScenes(job, scenes, "the track table");
    }
    if (job.source == "racing/rules/championships.json")
        for (const Json& championship : table["listOfChampionship"].items()) {
            std::vector<std::string> scenes;
            for (const Json& scene : championship["scenesName"].items()) scenes.push_back(scene.text());
            checkTrackScenes(job, scenes,
                             fmt::format("the championship \"{}\"", championship["championshipName"].text()));
        }
}

}  // namespace

void bakeTable(Job& job) {
    const Json table = Json::parse(job.read(job.source));
    checkTable(job, table);
    job.emit(job.source, table.dump());
}

void bakeFont(Job& job) { job.emit(job.source, job.read(std::string(trimmed(job.read(job.source))))); }

void bakePage(Job& job) { job.emit(job.source, job.read(job.source)); }

}  // namespace rz::bake
