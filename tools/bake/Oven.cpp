/*
 * Bakes each source at most once in a run and keeps results on disk between runs. bakeAll starts
 * the work on several threads through bake, which holds one shared future per source; bakeOrReuse
 * then either loads a cached result or runs the baker. Jobs call back into bake and digestOf, so
 * sources can build on each other. lock_ guards both maps, and must not be held while a baker
 * runs. Digests are remembered for the Oven's lifetime, so a file edited after its first digest
 * goes unnoticed until the next run.
 */
#include "bake/Oven.h"

#include <set>

#include "bake/SideBySide.h"
#include "engine/core/Digest.h"
#include "engine/core/Text.h"

namespace rz::bake {

Oven::Oven(Path project, Path cache, std::vector<Baker> bakers)
    : project_(std::move(project)),
      content_(project_ / "content"),
      cache_(std::move(cache)),
      bakers_(std::move(bakers)) {}

std::vector<Pack::Entry> Oven::bakeAll(const std::vector<std::string>& sources) {
    sideBySide(sources, [this](const std::string& source) {
        try {
            bake(source);
        } catch (const std::exception&) {
            // The failure is kept with the result, and reported below in order.
        }
    });

    // This second pass finds the results ready and goes through them in the order of the sources,
    // so entries and faults come out the same whichever thread finished first.
    std::vector<Pack::Entry> entries;
    std::vector<std::string> faults;
    std::set<std::string> names;
    for (const std::string& source : sources) {
        try {
            for (const Pack::Entry& entry : bake(source).entries) {
                if (!names.insert(entry.name).second)
                    fail("content/{}: another source also makes \"{}\"", source, entry.name);
                entries.push_back(entry);
            }
        } catch (const std::exception& error) {
            faults.emplace_back(error.what());
        }
    }
    if (!faults.empty()) fail("{}", join(faults, "\n"));
    return entries;
}

const Baked& Oven::bake(const std::string& source) {
    std::unique_lock lock(lock_);
    std::shared_future<Baked>& result = results_[source];
    // Deferred: whoever asks first does the work, and the others wait for it.
    if (!result.valid()) result = std::async(std::launch::deferred, [this, source] { return bakeOrReuse(source); });
    // Each caller waits on its own copy, with the lock released: bakeOrReuse takes the same lock
    // in digestOf, and would block on itself otherwise. The returned reference outlives the copy
    // because results_ keeps the shared state.
    const std::shared_future<Baked> shared = result;
    lock.unlock();
    return shared.get();
}

Baked Oven::bakeOrReuse(const std::string& source) try {
    const auto baker = std::ranges::find_if(bakers_, [&](const Baker& b) { return source.ends_with(b.ending); });
    if (baker == bakers_.end()) fail("no baker knows this kind of file");

    Job job(*this, source, source.substr(0, source.size() - baker->ending.size()));
    std::vector<std::string> knownInputs = baker->code;
    knownInputs.push_back("content/" + source);
    for (const std::string& path : knownInputs) job.baked_.inputs.push_back({path, digestOf(path)});

    // What a baker will read is unknown before it runs, so the name covers only its code and the
    // source itself. The other inputs are listed inside the file, and reusable checks them. If one
    // has changed, the new result replaces the file of the same name.
    const Path cacheFile = cache_ / sha256(toBinary(job.baked_.inputs));
    if (auto cached = reusable(cacheFile)) return std::move(*cached);
    baker->bake(job);
    ++bakedCount_;
    replaceFile(cacheFile, toBinary(job.baked_));
    return std::move(job.baked_);
} catch (const std::exception& error) {
    // A fault in a source that another builds on passes through here once for each, giving
    // "content/a: content/b: reason".
    fail("content/{}: {}", source, error.what());
}

std::optional<Baked> Oven::reusable(const Path& cacheFile) {
    const auto bytes = readFile(cacheFile);
    if (!bytes) return std::nullopt;
    Baked cached = fromBinary<Baked>(*bytes);
    for (const auto& [file, digest] : cached.inputs)
        if (digestOf(file) != digest) return std::nullopt;
    return cached;
}

std::string Oven::digestOf(const std::string& path) {
    const std::scoped_lock lock(lock_);
    std::string& digest = digests_[path];
    if (digest.empty()) {
        // A file gives its bytes and a folder gives each file's path and bytes, so renaming a file
        // within the folder changes the digest too. A path that does not exist gives the digest of
        // no bytes.
        Bytes all = readFile(project_ / path).value_or("");
        for (const std::string& file : filesUnder(project_ / path))
            all += file + readFile(project_ / path / file).value_or("");
        digest = sha256(all);
    }
    return digest;
}

std::vector<std::string> filesUnder(const Path& folder) {
    std::vector<std::string> files;
    // With an error code the iterator starts at its end for a plain file or a missing path instead
    // of throwing, and the list stays empty. digestOf relies on this.
    std::error_code notAFolder;
    for (std::filesystem::recursive_directory_iterator it(folder, notAFolder), end; it != end; ++it) {
        if (it->path().filename() == "node_modules") it.disable_recursion_pending();
        if (it->is_regular_file()) files.push_back(it->path().lexically_relative(folder).generic_string());
    }
    // Directories are listed in no fixed order, and digestOf joins the files in the order given
    // here.
    std::ranges::sort(files);
    return files;
}

}  // namespace rz::bake
