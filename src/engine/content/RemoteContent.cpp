/*
 * Keeps a local cache of packs in step with a host's catalog. The catalog comes from the cache at
 * first and is replaced when a valid, different one arrives. A pack reaches `mount` only through
 * `downloadSize` or `download`, which record its digest in `verifiedDigests_` once the bytes
 * match. Both are coroutines, so the catalog can change while they wait, and they work on copies
 * of the entry.
 */
#include "engine/content/RemoteContent.h"

#include "engine/content/Assets.h"
#include "engine/core/Digest.h"
#include "engine/core/Json.h"
#include "engine/net/Http.h"
#include "engine/routine/Background.h"

namespace rz {

// `catalogFile` uses `cache_`, so `cache_` must stay declared before `catalog_`. A missing or
// malformed file gives an empty catalog, in which no label is found.
RemoteContent::RemoteContent(std::string catalogUrl, Path cacheFolder)
    : catalogUrl_(std::move(catalogUrl)),
      cache_(std::move(cacheFolder)),
      catalog_(Catalog::parse(readFile(catalogFile()).value_or("")).value_or(Catalog{})) {}

Task<bool> RemoteContent::updateCatalog() {
    const HttpReply reply = co_await http().get(catalogUrl_);
    const auto offered = reply.failed() ? std::nullopt : Catalog::parse(reply.text);
    if (!offered) {
        log::warning("The content catalog was not updated: {}", reply.failed() ? reply.error : "it is malformed");
        co_return false;
    }
    // Comparing the parsed forms means that new spacing, or a key we do not read, does not count
    // as a change.
    if (toJson(*offered).dump() == toJson(catalog_).dump()) co_return false;
    catalog_ = *offered;
    // The clean-up keeps what `catalog_` lists, so the assignment comes first. If the file could
    // not be replaced, the next run starts from the old catalog, and the old packs are kept for
    // it.
    if (replaceFile(catalogFile(), reply.text)) removeOutdatedPacks();
    co_return true;
}

Task<std::int64_t> RemoteContent::downloadSize(std::string label) {
    const Catalog::Entry* listed = catalog_.find(label);
    if (!listed || verifiedDigests_.contains(listed->sha256)) co_return 0;
    const Catalog::Entry pack = *listed;  // the catalog may change while this waits

    const std::string cached =
        co_await background().run([file = fileOf(pack)] { return sha256(readFile(file).value_or("")); });
    if (cached != pack.sha256) co_return pack.size;
    verifiedDigests_.insert(pack.sha256);
    co_return 0;
}

Task<bool> RemoteContent::download(std::string label, std::function<void(float)> onProgress) {
    if (!catalog_.find(label)) {
        log::warning("The content catalog has no \"{}\"", label);
        co_return false;
    }
    const Catalog::Entry pack = *catalog_.find(label);
    // Shared with the progress callback, so the counter lives as long as either side needs it.
    const auto received = std::make_shared<std::size_t>();
    // Everything after the last slash is swapped for the pack's name: "data/catalog.json" and
    // "a.pack" give "data/a.pack".
    const Future<HttpReply> reply = http().send({.url = catalogUrl_.substr(0, catalogUrl_.rfind('/') + 1) + pack.file,
                                                 .largestReply = std::size_t(pack.size),
                                                 .onProgress = [received](std::size_t bytes) { *received = bytes; }});
    while (!reply.ready()) {
        // `Catalog::parse` admits no size below 1, so this never divides by zero.
        onProgress(float(*received) / float(pack.size));
        co_await nextFrame();
    }
    if (reply.get().failed()) {
        log::warning("The download of {} failed: {}", pack.file, reply.get().error);
        co_return false;
    }

    // The digest is compared before anything is stored, so damaged bytes never replace a cached
    // file. The task holds its own copies of the reply, entry and path.
    const bool stored = co_await background().run([reply, pack, file = fileOf(pack)] {
        const Bytes& bytes = reply.get().text;  // resolved, so nothing writes to it any more
        if (sha256(bytes) == pack.sha256) return replaceFile(file, bytes);
        log::warning("The download of {} is damaged", pack.file);
        return false;
    });
    if (!stored) co_return false;
    verifiedDigests_.insert(pack.sha256);
    onProgress(1);
    co_return true;
}

void RemoteContent::mount(std::string_view label) const {
    const Catalog::Entry* pack = catalog_.find(label);
    if (!pack) fail("the content catalog has no \"{}\"", label);
    if (!verifiedDigests_.contains(pack->sha256)) fail("{} has not been downloaded", pack->file);
    assets().mount(fileOf(*pack));
}

void RemoteContent::removeOutdatedPacks() const {
    std::set<Path> current;
    for (const Catalog::Entry& pack : catalog_.packs) current.insert(fileOf(pack));
    std::error_code ignored;
    // Only .pack files are candidates, which spares catalog.json in the same folder.
    for (const auto& entry : std::filesystem::directory_iterator(cache_, ignored))
        if (entry.path().extension() == ".pack" && !current.contains(entry.path()))
            std::filesystem::remove(entry.path(), ignored);
}

}  // namespace rz
