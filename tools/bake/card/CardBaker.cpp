/*
 * Lists the cards as sources and bakes each into three entries. cardSources builds the faces from
 * the tables and names each source after its face's digest; bakeCard builds the same faces again
 * and looks for the one whose name matches. svgOf then fills the card's template, which is drawn
 * once for print and once small. Both sides have to go through facesIn and sourceOf, or the names
 * would not meet.
 */
#include "bake/card/CardBaker.h"

#include <map>

#include "bake/card/CardFace.h"
#include "bake/card/Pattern.h"
#include "bake/model/ModelBaker.h"
#include "bake/picture/Svg.h"
#include "device/tracking/CardTarget.h"
#include "engine/core/Digest.h"
#include "engine/core/Text.h"

namespace rz::bake {
namespace {

constexpr float printDensity = 1, smallDensity = 0.4f, smallUnits = 0.2f;
constexpr std::string_view carPlace = R"(x="85" y="196" width="460")", propPlace = R"(x="175" y="232" width="280")";
constexpr std::string_view heroPlace = R"(x="145" y="190" width="340")";

// "racing/vrumbo/super-papa" gets heroPlace. Portraits, whose figure starts with the path of a
// model source, fall through to carPlace.
std::string_view placeOf(std::string_view figure) {
    return figure.starts_with("prop/") ? propPlace : figure.starts_with("racing/vrumbo/") ? heroPlace : carPlace;
}

// The ampersand goes first. The other way round, "<" would become "&lt;" and then "&amp;lt;".
std::string escaped(const std::string& text) { return replaced(replaced(text, "&", "&amp;"), "<", "&lt;"); }

std::string svgOf(Job& job, const CardFace& face) {
    const CardLook look = job.readAs<std::map<std::string, CardLook>>("cards/parts/looks.json").at(face.look);
    // Blanks are filled in this order, and the layout comes first so that blanks within its own
    // text are filled by the later ones. {{density}} is not in the list and stays open for
    // bakeCard. A look needs two ground colours, and a face two facts.
    const std::pair<std::string, std::string> blanks[]{{"layout", job.read("cards/parts/" + face.layout + ".svg")},
                                                       {"groundTop", look.ground.at(0)},
                                                       {"groundBottom", look.ground.at(1)},
                                                       {"dark", look.dark},
                                                       {"light", look.light},
                                                       {"emblem", look.emblem},
                                                       {"tier", std::to_string(face.tier)},
                                                       {"figure", face.figure},
                                                       {"figurePlace", std::string(placeOf(face.figure))},
                                                       {"name", escaped(face.name)},
                                                       {"title", escaped(face.title)},
                                                       {"number", face.number},
                                                       {"icon1", face.facts[0].icon},
                                                       {"fact1", escaped(face.facts[0].text)},
                                                       {"icon2", face.facts[1].icon},
                                                       {"fact2", escaped(face.facts[1].text)},
                                                       {"pattern", strewPattern(look, face.asset)}};
    std::string svg = job.read("cards/parts/card.svg");
    for (const auto& [blank, filling] : blanks) svg = replaced(svg, "{{" + blank + "}}", filling);
    return svg;
}

// Reads the tables without a job, so they are not among a card's noted inputs. The digest in the
// source's name stands for them instead.
std::vector<CardFace> facesIn(const Path& content, std::string_view world) {
    return cardFaces(world, [&](const std::string& file) {
        try {
            return Json::parse(readFile(content / file).value_or(""));
        } catch (const std::runtime_error& error) {
            fail("content/{}: {}", file, error.what());
        }
    });
}

// The face includes its number, such as "3/40". Adding a numbered card to a world changes the
// count, and with it the source name of every numbered card there.
std::string sourceOf(const CardFace& face) {
    return fmt::format("{}@{}.card", face.asset, sha256(toBinary(face)).substr(0, 12));
}

}  // namespace

std::vector<std::string> cardSources(const Path& content) {
    std::vector<std::string> sources;
    // A project without cards need not have the tables either, so nothing is read.
    if (!std::filesystem::exists(content / "cards")) return sources;
    for (const char* world : {"castle", "racing"})
        for (const CardFace& face : facesIn(content, world)) sources.push_back(sourceOf(face));
    return sources;
}

void bakeCard(Job& job) {
    const auto faces = facesIn(job.contentFolder(), split(job.name, '/').front());
    // The projection turns each face into its source name for the comparison. A name from before a
    // table changed matches none of them.
    const auto face = std::ranges::find(faces, job.source, sourceOf);
    if (face == faces.end()) fail("no table has this card");

    const std::string svg = svgOf(job, *face);
    const auto drawAt = [&](float density) {
        return drawSvg(job, replaced(svg, "{{density}}", std::to_string(density)));
    };
    const Bytes print = drawAt(printDensity).png;
    const Bytes ownArea = drawSvg(job, job.read("cards/parts/own-area.svg")).png;
    PictureData small = drawAt(smallDensity);
    // Only the stated size shrinks; the pixels stay as drawn at smallDensity.
    small.size *= smallUnits;

    // Entries are named from the face, not from job.name, which still carries "@" and the digest.
    // The print becomes "print/castle/12-rimba.png".
    job.emit(std::string(printPrefix) + face->file(), print);
    job.emit(face->asset + ".picture", toBinary(small));
    // The description is made from the print's own pixels, so anything that alters the drawing
    // alters what the tracker looks for.
    job.emit(face->asset + std::string(CardTarget::ending),
             toBinary(describeCard(Image::decode(print).value(), Image::decode(ownArea).value())));
}

std::vector<std::string> cardCode() {
    // Portraits come out of model sources, so the code that bakes models shapes cards as well.
    std::vector<std::string> code = modelCode();
    code.insert(code.end(), {"tools/bake/card", "tools/bake/picture", "src/device/tracking/CardTarget.h",
                             "src/device/tracking/CardTarget.cpp", "src/device/tracking/Vision.cpp"});
    return code;
}

}  // namespace rz::bake
