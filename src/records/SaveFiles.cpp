/*
 * Binds each of the three records to its file name and its codec, and sends them all through one
 * shared load and one shared save. The account and racing records are encoded field by field,
 * while the castle record first becomes JSON text. Paths are worked out from the data folder on
 * each call.
 */
#include "records/SaveFiles.h"

#include "engine/core/Json.h"
#include "engine/storage/Folders.h"
#include "records/nrbf/Decode.h"
#include "records/nrbf/Encode.h"

namespace rz {
namespace {

template <class T>
std::optional<T> load(std::string_view name, T (*decode)(std::string_view)) {
    const Path file = folders().data / name;
    // An earlier save of this file may still be waiting on the writer's thread, and reading before
    // it lands would bring back the older state.
    awaitWrites(file);
    // With the error code a failed query does not throw here, outside the try; it counts as a
    // missing file.
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return std::nullopt;
    try {
        const auto bytes = readFile(file);
        if (!bytes) fail("it does not open");
        return decode(*bytes);
    } catch (const std::runtime_error& error) {
        log::warning("{}: {}", name, error.what());
        setAside(file);
        return std::nullopt;
    }
}

/// The record is encoded by the file writer, from a copy.
FileWrite save(std::string_view name, MakeBytes encode) { return replaceFileSoon(folders().data / name, encode); }

/// The castle file's root is one text: the record's JSON.
LumoraCastlePlayerData decodeCastle(std::string_view bytes) {
    return fromJson<LumoraCastlePlayerData>(Json::parse(nrbf::decode<std::string>(bytes)));
}

}  // namespace

std::optional<RegisteredClass> loadAccountFile() { return load(accountFileName, nrbf::decode<RegisteredClass>); }
FileWrite saveAccountFile(const RegisteredClass& record) {
    // The capture is a copy because encoding happens later, when the caller may already have
    // changed or destroyed its record.
    return save(accountFileName, [record] { return nrbf::encode(record); });
}

std::optional<LumoraCastlePlayerData> loadCastleFile() { return load(castleFileName, decodeCastle); }
FileWrite saveCastleFile(const LumoraCastlePlayerData& record) {
    return save(castleFileName, [record] { return nrbf::encode(toJson(record).dump()); });
}

std::optional<VrumboPlayerData> loadRacingFile() { return load(racingFileName, nrbf::decode<VrumboPlayerData>); }
FileWrite saveRacingFile(const VrumboPlayerData& record) {
    return save(racingFileName, [record] { return nrbf::encode(record); });
}

}  // namespace rz
