/*
 * Reads and writes zip archives through libzip. A reader keeps one archive handle open for its
 * whole life, and listing and reading take the same lock because that handle has state of its own.
 * Writing is separate: it opens its own handle, queues the entries, and puts them on disk only
 * when the archive is closed.
 */
#include "engine/content/Pack.h"

#include <zip.h>

namespace rz {
namespace {

// 64 MiB, checked against the size the archive claims before any memory is set aside for it.
constexpr zip_uint64_t largestEntry = 64 << 20;
// A DOS date packs years since 1980 from bit 9, the month from bit 5 and the day below: 0 << 9 | 1
// << 5 | 1 is 33.
constexpr zip_uint16_t midnight = 0, firstOfJanuary1980 = 1 << 5 | 1;

bool isCompressedAlready(std::string_view name) { return name.ends_with(".picture") || name.ends_with(".ogg"); }

}  // namespace

Pack::Pack(const Path& file) : archive_(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!archive_) fail("{} is missing or is not a pack", file.string());
}

std::vector<std::string> Pack::names() const {
    const std::scoped_lock lock(reading_);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive_.get(), 0); ++i)
        if (const char* name = zip_get_name(archive_.get(), i, 0)) names.emplace_back(name);
    return names;
}

Bytes Pack::read(const std::string& name) const {
    const std::scoped_lock lock(reading_);
    zip_stat_t entry;
    if (zip_stat(archive_.get(), name.c_str(), 0, &entry) != 0) fail("the pack holds no \"{}\"", name);
    if (entry.size > largestEntry) fail("\"{}\" claims to be {} bytes long", name, entry.size);

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), entry.index, 0),
                                                                 zip_fclose);
    // Asking for one byte more reaches the end of the entry, which is where its checksum is compared.
    Bytes bytes(entry.size + 1, '\0');
    // A 10-byte entry gets an 11-byte buffer and must yield exactly 10: fewer means it was cut, 11
    // that it is longer than declared. `!file` comes first, so a failed open never reaches the
    // calls that need a file.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(entry.size) ||
        zip_error_code_zip(zip_file_get_error(file.get())) != ZIP_ER_OK)
        fail("\"{}\" is damaged", name);
    bytes.pop_back();
    return bytes;
}

void Pack::write(const Path& file, const std::vector<Entry>& entries) {
    std::filesystem::create_directories(file.parent_path());
    // Until `release` below, leaving by an exception discards the archive and its queued changes.
    std::unique_ptr<zip, void (*)(zip*)> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    if (!archive) fail("could not create {}", file.string());
    for (const auto& [name, bytes] : entries) {
        // The 0 leaves the buffer with the caller: libzip reads it only in `zip_close`, so
        // `entries` must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // The archive owns the source once it is added; after a failure it is still ours to free.
        if (index < 0) {
            zip_source_free(source);
            fail("could not add \"{}\" to {}: {}", name, file.string(), zip_strerror(archive.get()));
        }
        zip_set_file_compression(archive.get(), index, isCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 3);
        zip_file_set_dostime(archive.get(), index, midnight, firstOfJanuary1980, 0);
    }
    if (zip_close(archive.get()) != 0) fail("could not write {}: {}", file.string(), zip_strerror(archive.get()));
    static_cast<void>(archive.release());  // zip_close has freed it
}

}  // namespace rz
