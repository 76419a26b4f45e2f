/*
 * Answers a request path with bytes and their content type. The lookup tries the catalogue, the
 * packs, the banners, the pages and then the creatures, and ends at the first match. Packs are
 * read from the baked folder at each request, while pictures, pages and creature data come out of
 * host.pack, which the constructor opens. The catalogue gives each pack's size and digest, which
 * are remembered between requests under a lock.
 */
#include "server/ContentHost.h"

#include "engine/core/Digest.h"
#include "engine/core/Text.h"
#include "engine/render/PictureData.h"

namespace rz::server {
namespace {

const std::string packFolder = "/radezir/Android/";
const std::string creatureFolder = "/creatures/", creatureEntries = creatureFolder + "pokemon/";
// Both the catalogue and the downloads go by this table, so a pack that is listed can also be
// fetched.
constexpr std::pair<const char*, const char*> labelledPacks[] = {{"QV", "racing.pack"}, {"ZR", "castle.pack"}};

// By the path the game asks for, the source under content/host/.
const std::map<std::string, std::string> banners = {
    {"Kejutan Referral Wendle.png", "referral"}, {"bannerZR.png", "castle"},   {"hadiahzr.png", "castle_prizes"},
    {"hadiahqv.png", "racing_prizes"},           {"event.png", "photo_event"},
};
const std::map<std::string, std::string> pages = {
    {"/store/", "store"}, {"/vadorirurevovev/tncid/", "terms"}, {"/event/", "photo_event"}};

}  // namespace

// The pack's path is made from baked_, not from the parameter, which has been moved from by then.
// This needs baked_ to be declared before own_.
ContentHost::ContentHost(Path bakedFolder) : baked_(std::move(bakedFolder)), own_(baked_ / "host.pack") {}

std::optional<ContentHost::File> ContentHost::find(const std::string& path, const std::string& hostUrl) {
    if (path == packFolder + "catalog_001.json") return File{catalog().dump(), "application/json"};
    for (const auto& [label, file] : labelledPacks)
        if (path == packFolder + file) return File{readFile(baked_ / file).value(), "application/zip"};
    // One of the names contains spaces, so the path must arrive already decoded from its URL form.
    for (const auto& [file, source] : banners)
        if (path == bannerFolder + file) return picture("banners/" + source);
    // The match is exact, closing slash included: "/store" does not find the page of "/store/".
    if (const auto page = pages.find(path); page != pages.end())
        return File{own_.read("host/pages/" + page->second + ".html"), "text/html; charset=utf-8"};
    return findCreature(path, hostUrl);
}

ContentHost::File ContentHost::picture(const std::string& source) const {
    return {fromBinary<PictureData>(own_.read("host/" + source + ".picture")).png, "image/png"};
}

std::optional<ContentHost::File> ContentHost::findCreature(const std::string& path, const std::string& hostUrl) const {
    // Spares other unknown paths the reading and parsing of the creature catalogue.
    if (!path.starts_with(creatureFolder)) return std::nullopt;
    const Json::Array creatures = Json::parse(own_.read("host/creatures/catalogue.json")).items();
    const auto picturePath = [](const Json& creature) { return creatureFolder + creature["name"].text() + ".png"; };
    for (const Json& creature : creatures)
        if (path == picturePath(creature)) return picture("creatures/" + creature["name"].text());

    // Anything after the prefix that is not a number becomes 0, which is then refused as not
    // found.
    const int number =
        path.starts_with(creatureEntries) ? parseInt(path.substr(creatureEntries.size())).value_or(0) : 0;
    if (number < 1) return std::nullopt;
    // The catalogue is tiny, so its numbers go round.
    Json entry = creatures[(number - 1) % creatures.size()];
    // The picture's address is made absolute with the host that was asked, and leads back to the
    // name comparison above.
    entry.set("sprites", Json::object({{"front_default", hostUrl + picturePath(entry)}}));
    return File{entry.dump(), "application/json"};
}

Json ContentHost::catalog() {
    // Held while measuring too, so a second thread waits and then finds the finished entry instead
    // of hashing the same pack again.
    const std::scoped_lock lock(measuring_);
    Catalog catalog;
    for (const auto& [label, file] : labelledPacks) {
        // Measured again only when the pack has been baked anew.
        Catalog::Entry& entry = measured_[{file, std::filesystem::last_write_time(baked_ / file)}];
        // Looking up a new pair of file and write time creates an entry without a digest, which
        // marks it as not yet measured.
        if (entry.sha256.empty()) {
            const Bytes bytes = readFile(baked_ / file).value();
            entry = {label, file, std::ssize(bytes), sha256(bytes)};
        }
        catalog.packs.push_back(entry);
    }
    return toJson(catalog);
}

}  // namespace rz::server
