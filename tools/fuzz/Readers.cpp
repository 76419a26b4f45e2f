// Everything that reads bytes from outside, as libFuzzer targets. RADEZIR_READER picks one; tools/fuzz/run sets it.
// A reader may refuse its input in the way its header says. Any other exception, and any sanitizer report, is a fault.

#include <fstream>

#include "engine/content/Catalog.h"
#include "engine/content/Pack.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TempFolder.h"
#include "records/UserSaveData.h"
#include "records/nrbf/Decode.h"
#include "records/nrbf/Encode.h"
#include "records/replies/JsonRespon.h"
#include "records/replies/Leaderboards.h"
#include "records/replies/Replies.h"

namespace rz {
namespace {

/// False when `read` refused.
bool accepts(auto read) {
    try {
        read();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// For a reader that takes a path. Whatever the last input left beside the file is removed.
Path fileHolding(std::string_view bytes) {
    static const TempFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(entry);
    std::ofstream(folder / "input", std::ios::binary) << bytes;
    return folder / "input";
}

/// What was read is saved again, as a file and as JSON, and both must then read too.
template <class Record>
void readAndResave(std::string_view bytes) {
    Record record;
    if (!accepts([&] { record = nrbf::decode<Record>(bytes); })) return;
    nrbf::decode<Record>(nrbf::encode(record));
    fromJson<Record>(Json::parse(toJson(record).dump()));
}

void readSave(std::string_view bytes) {
    readAndResave<RegisteredClass>(bytes);
    readAndResave<VrumboPlayerData>(bytes);
    readAndResave<std::string>(bytes);
    // The castle file holds one text, the record's JSON.
    std::string castle;
    if (!accepts([&] { castle = nrbf::decode<std::string>(bytes); })) return;
    if (const auto record = tryFromJson<LumoraCastlePlayerData>(castle))
        fromJson<LumoraCastlePlayerData>(Json::parse(toJson(*record).dump()));
}

void readDocument(std::string_view text) {
    const auto document = tryFromJson<UserSaveData>(text);
    if (!document) return;
    fromJson<UserSaveData>(Json::parse(toJson(*document).dump({.asciiOnly = true})));
    nrbf::decode<VrumboPlayerData>(nrbf::encode(document->vrumbo_data));
}

template <class... Reply>
void readAsEach(const Json& json) {
    (accepts([&] { fromJson<Reply>(json); }), ...);
}

void readReply(std::string_view text) {
    DateTime::parse(text, "dd-MM-yyyy HH:mm:ss");
    if (const auto json = Json::tryParse(text))
        readAsEach<JsonRespon, JsonLeaderBoard, Princessliderboard, ServerStat, ScoreRespon, JsonSaveData,
                   JsonUniqueCode, responseCode, JsonMarker, Banner, onlineScore, FormRespon>(*json);
}

void readSettings(std::string_view text) {
    accepts([&] { Settings(fileHolding(text)).integer("window.width"); });
}

void readPrefs(std::string_view text) {
    const Prefs stored(fileHolding(text));
    for (const char* key : {"count", "volume", "name"}) stored.getInt(key), stored.getFloat(key), stored.getText(key);
}

void readCatalog(std::string_view text) {
    for (const Catalog::Entry& pack : Catalog::parse(text).value_or(Catalog{}).packs)
        if (Path(pack.file).filename() != pack.file || pack.file == "..") fail("\"{}\" leaves its folder", pack.file);
}

void readPack(std::string_view bytes) {
    accepts([&] {
        const Pack pack(fileHolding(bytes));
        for (const std::string& name : pack.names()) accepts([&] { pack.read(name); });
    });
}

using Reader = void (*)(std::string_view);

Reader chosenReader() {
    const std::map<std::string, Reader> readers{
        {"save", readSave},   {"document", readDocument}, {"reply", readReply}, {"settings", readSettings},
        {"prefs", readPrefs}, {"catalog", readCatalog},   {"pack", readPack}};
    const char* name = std::getenv("RADEZIR_READER");
    if (!name || !readers.contains(name)) fail("RADEZIR_READER names no reader");
    log::setLevel(log::Level::Error);
    return readers.at(name);
}

}  // namespace
}  // namespace rz

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t count) {
    static const rz::Reader read = rz::chosenReader();
    read({bytes, count});
    return 0;
}
