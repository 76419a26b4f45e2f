/*
 * Supplies the two lists an Oven works from, its bakers and its sources, and writes out entries
 * such as Oven::bakeAll returns. Sources are paths under content/, but props and cards are listed
 * by name rather than found as files. writePacks leaves a pack alone while its stamp still fits.
 * writePictures has to see the entries before squeezePictures does, which may put WebP where the
 * PNG was.
 */
#include "bake/Bakers.h"

#include "bake/Oven.h"
#include "bake/card/CardBaker.h"
#include "bake/model/ModelBaker.h"
#include "bake/picture/PictureBaker.h"
#include "bake/picture/Props.h"
#include "bake/sound/SoundBaker.h"
#include "bake/table/TableBaker.h"
#include "bake/track/TrackBaker.h"
#include "engine/core/Digest.h"
#include "engine/core/Text.h"
#include "engine/render/PictureData.h"

namespace rz::bake {

// The order matters, as the first fitting ending wins: "a/b.track.json" also ends in ".json", so
// the plain ".json" baker has to stay behind the track and model bakers.
std::vector<Baker> allBakers() {
    const std::vector<std::string> pictureCode{"tools/bake/picture", "src/engine/render/PictureData.h"};
    return {
        {".svg", pictureCode, bakePicture},
        {".prop", pictureCode, bakeProp},
        {".tune", {"tools/bake/sound"}, bakeTune},
        {".effects", {"tools/bake/sound"}, bakeEffects},
        {".font", {"tools/bake/table"}, bakeFont},
        {".html", {"tools/bake/table"}, bakePage},
        {".xml", {"tools/bake/table"}, bakePage},
        {".track.json", trackCode(), bakeTrack},
        {".model.json", modelCode(), bakeModel},
        {".json", {"tools/bake/table", "src/records/racing/Garage.h"}, bakeTable},
        {".card", cardCode(), bakeCard},
    };
}

void checkCode(const Path& project, const std::vector<Baker>& bakers) {
    for (const Baker& baker : bakers)
        for (const std::string& path : baker.code)
            if (!std::filesystem::exists(project / path))
                fail("the baker of {} is made from {}, which is gone: name what took its place", baker.ending, path);
}

std::vector<std::string> findSources(const Path& project) {
    std::vector<std::string> sources;
    // Files lying directly in content/ are left out. The slash put in front lets "parts/x.svg"
    // match as well as "cards/parts/x.svg".
    for (const std::string& file : filesUnder(project / "content"))
        if (contains(file, "/") && !contains("/" + file, "/parts/")) sources.push_back(file);
    for (const std::string& prop : propsNamedIn(project)) sources.push_back(prop + ".prop");
    std::ranges::move(cardSources(project / "content"), std::back_inserter(sources));
    return sources;
}

void writePacks(const Path& folder, std::vector<Pack::Entry> entries) {
    std::map<std::string, std::vector<Pack::Entry>> packs{{"app", {}}, {"castle", {}}, {"racing", {}}, {"host", {}}};
    for (Pack::Entry& entry : entries) {
        const std::string top = split(entry.name, '/').front();
        // "castle/hall/day.picture" goes to castle and "fonts/a" to app. Names under print/ would
        // land in app too, so the caller has to take them out first.
        packs[packs.contains(top) ? top : "app"].push_back(std::move(entry));
    }
    for (auto& [name, contents] : packs) {
        // Taken before the version entry is added, since that entry holds this digest and so
        // cannot be part of what it covers.
        const std::string digest = sha256(toBinary(contents));
        const Path pack = folder / (name + ".pack"), stamp = folder / (name + ".stamp");
        if (std::filesystem::exists(pack) && readFile(stamp) == digest) continue;
        contents.push_back({name + "/version", digest});
        Pack::write(pack, contents);
        // Comes after the pack, so a new digest is not recorded until Pack::write has returned.
        replaceFile(stamp, digest);
    }
}

void writePictures(const Path& folder, const std::vector<Pack::Entry>& entries) {
    for (const auto& [name, bytes] : entries)
        if (name.ends_with(".picture"))
            replaceFile((folder / name).replace_extension(".png"), fromBinary<PictureData>(bytes).png);
}

}  // namespace rz::bake
