/*
 * Runs the whole bake on a throwaway project and checks what is redone and what is refused. write
 * puts a source under content; bake finds the sources, bakes them with the cache folder and writes
 * the packs. A test alternates the two and reads the count, the packs or the exception.
 */
#include <gmock/gmock.h>

#include "bake/Bakers.h"
#include "bake/Oven.h"
#include "engine/storage/TempFolder.h"

namespace rz::bake {
namespace {

class Baking : public testing::Test {
protected:
    void write(const std::string& file, const std::string& text) { replaceFile(project / "content" / file, text); }
    static std::string svg(const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">)" + body + "</svg>";
    }
    /// How many sources had to be baked.
    int bake() {
        // A new oven each time, so what it knows of earlier bakes has to come from the cache
        // folder.
        Oven oven(project.path(), project / "cache", allBakers());
        writePacks(project / "packs", oven.bakeAll(findSources(project.path())));
        return oven.bakedCount();
    }

    TempFolder project;
};

TEST_F(Baking, OnlyWhatChangedOrIncludesItIsRedone) {
    write("castle/parts/dot.svg", svg(R"(<circle r="4"/>)"));
    write("castle/room.svg", svg(R"(<use href="castle/parts/dot"/>)"));
    write("ui/tips.json", "[1] // a comment");
    // The room and the tips; dot.svg is no bake of its own, as the count of 1 after its change
    // shows.
    EXPECT_EQ(bake(), 2);
    EXPECT_THAT(Pack(project / "packs/castle.pack").names(), testing::Contains("castle/room.picture"));
    // The comment is gone from the packed text.
    EXPECT_EQ(Pack(project / "packs/app.pack").read("ui/tips.json"), "[1]");

    EXPECT_EQ(bake(), 0);
    write("castle/parts/dot.svg", svg(R"(<circle r="3"/>)"));
    EXPECT_EQ(bake(), 1);
}

TEST_F(Baking, BadDataStopsItWithTheFileAndTheReason) {
    const struct {
        std::string file, text, reason;
    } cases[]{
        {"ui/a.svg", "<svg>\n<g></svg>", "content/ui/a.svg: line 2"},
        {"ui/b.svg", "<svg/>", "content/ui/b.svg: the <svg> element needs a viewBox"},
        {"ui/c.svg", svg(R"(<use href="ui/gone"/>)"), "content/ui/c.svg: content/ui/gone.svg cannot be read"},
        {"ui/d.json", "{1}", "content/ui/d.json: "},
        {"ui/e.doc", "", "content/ui/e.doc: no baker knows"},
    };
    for (const auto& [file, text, reason] : cases) {
        // Earlier files stay in the project, so several sources are bad at once and the message
        // must still hold the newest reason.
        write(file, text);
        EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

TEST_F(Baking, RacingTablesThatThePlayCouldNotUseAreRefused) {
    // The one track the other tables are held against: its era is dino and its scene dinoTrack0,
    // so "stone", "dinoTrack1" and "Menu" match nothing.
    write("garage/tracks.json", R"([{"key": "DinoEra0", "name": "Lembah Dino", "era": "dino"}])");
    const struct {
        std::string file, text, reason;
    } cases[]{
        {"garage/cars.json", R"([{"name": "Rexo_Dino", "era": "stone"}])",
         "content/garage/cars.json: the car \"Rexo_Dino\" is of the era \"stone\", which is none of dino"},
        {"racing/wash/tools.json", R"([{"instruction": "Usap wajah"}])",
         "content/racing/wash/tools.json: the wash needs 4 tools"},
        {"racing/rules/track_table.json", R"([{"SceneName": "dinoTrack0"}, {"SceneName": "dinoTrack1"}])",
         "content/racing/rules/track_table.json: the track table names \"dinoTrack1\", which is the scene of no track"},
        {"racing/rules/championships.json",
         R"({"listOfChampionship": [{"championshipName": "Piala Dino", "scenesName": ["dinoTrack0", "Menu"]}]})",
         "the championship \"Piala Dino\" names \"Menu\""},
    };
    for (const auto& [file, text, reason] : cases) {
        write(file, text);
        EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace rz::bake
