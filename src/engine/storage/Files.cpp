/*
 * Reads files and replaces them whole. A replacement is written to a draft in the same folder,
 * flushed, and then renamed over the file, so a reader meets either the old content or the new.
 * The public functions first wait for queued writes of their file; `writeWhole` does not, because
 * the file writer's own thread runs it and would wait for itself forever.
 */
#include "engine/storage/Files.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Text.h"
#include "engine/storage/FileWriter.h"

namespace rz {

FileFault injectFileFault;

FileFault& FileFault::operator=(std::function<bool()> fault) {
    const std::scoped_lock lock(mutex_);
    fault_ = std::move(fault);
    return *this;
}

// Returns a copy so that the function is later called without the lock.
std::function<bool()> FileFault::now() const {
    const std::scoped_lock lock(mutex_);
    return fault_;
}

namespace {

/// Runs the system calls of one replacement, each of which may be made to fail.
class Steps {
public:
    explicit Steps(const std::function<bool()>& fault) : fault_(fault) {}

    /// Runs one system call and throws if it fails.
    template <class Call>
    auto checked(const char* step, Call call) const {
        // An injected fault replaces the call, which is then not made at all.
        if (fault_ && fault_()) throw std::system_error(EIO, std::generic_category(), step);
        auto result = call();
        while (result < 0 && errno == EINTR) result = call();
        if (result < 0) throw std::system_error(errno, std::generic_category(), step);
        return result;
    }

private:
    // Held by reference, so the function given to `writeWhole` must outlive the steps.
    const std::function<bool()>& fault_;
};

class Descriptor {
public:
    Descriptor(const Steps& steps, const Path& path, int flags)
        : steps_(steps),
          number_(steps.checked("open", [&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0644); })) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { ::close(number_); }

    // The system may take fewer bytes than it is offered: if 6 of 10 are taken, the next turn
    // offers the other 4.
    void write(std::string_view bytes) {
        while (!bytes.empty())
            bytes.remove_prefix(steps_.checked("write", [&] { return ::write(number_, bytes.data(), bytes.size()); }));
    }
    void flush() {
        steps_.checked("flush", [&] { return ::fsync(number_); });
    }

private:
    const Steps& steps_;
    int number_;
};

/// Unique to this write, so that two writers of one file never share a draft.
Path draftOf(const Path& file) {
    static std::atomic<unsigned> drafts = 0;
    return fmt::format("{}.{}-{}.draft", file.string(), ::getpid(), drafts++);
}

/// Whether this is a draft whose writer was killed before it could finish.
bool isAbandoned(const Path& file) {
    if (file.extension() != ".draft") return false;
    // For "save.json.4711-0.draft" the stem is "save.json.4711-0", its extension ".4711-0", and
    // the part before the dash the process id 4711.
    const std::string mark = file.stem().extension();
    const auto writer = mark.empty() ? std::nullopt : parseInt(split(mark.substr(1), '-').front());
    // Signal 0 sends nothing and only asks whether the process exists. The test for a positive id
    // also rejects an id that did not parse, and keeps 0 and negative numbers, which mean process
    // groups, from `kill`.
    return writer > 0 && ::kill(*writer, 0) < 0 && errno == ESRCH;
}

/// Once in a run for each folder, before the first write there.
void sweepDrafts(const Path& folder) {
    static std::mutex sweeping;
    static std::set<Path> swept;
    // Held during the whole sweep, so a second writer to the folder waits until it is over.
    const std::scoped_lock lock(sweeping);
    if (!swept.insert(folder).second) return;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (isAbandoned(entry.path())) std::filesystem::remove(entry.path(), ignored);
}

}  // namespace

std::optional<Bytes> readFile(const Path& file) {
    awaitWrites(file);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    Bytes bytes(size, '\0');
    // An empty file reads as empty bytes, not as a failure; one that shrank since its size was
    // taken counts as unreadable.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

bool replaceFile(const Path& file, std::string_view bytes) {
    awaitWrites(file);
    return writeWhole(file, bytes, injectFileFault.now());
}

bool writeWhole(const Path& file, std::string_view bytes, const std::function<bool()>& fault) {
    const Steps steps(fault);
    const Path draft = draftOf(file);
    // Failures to make the folder land in the same handler, since `filesystem_error` is a
    // `system_error`.
    try {
        // Made absolute because a bare "save.json" has an empty parent path.
        const Path folder = std::filesystem::absolute(file).parent_path();
        std::filesystem::create_directories(folder);
        sweepDrafts(folder);
        {
            Descriptor out(steps, draft, O_WRONLY | O_CREAT | O_TRUNC);
            out.write(bytes);
            // The content must reach the disk before the rename does, or a power cut could leave
            // the new name on an incomplete file.
            out.flush();
        }
        steps.checked("rename", [&] { return ::rename(draft.c_str(), file.c_str()); });
        // Flushing the folder makes the rename itself last. If this step fails the answer is
        // false, although the new content is already in place.
        Descriptor(steps, folder, O_RDONLY | O_DIRECTORY).flush();
        return true;
    } catch (const std::system_error& error) {
        ::unlink(draft.c_str());
        log::error("could not write {}: {}", file.string(), error.what());
        return false;
    }
}

void setAside(const Path& file) {
    awaitWrites(file);
    std::error_code error;
    Path aside = file.string() + ".unreadable";
    // Earlier rescues are kept: after ".unreadable" come ".unreadable-2", ".unreadable-3" and so
    // on.
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    std::filesystem::rename(file, aside, error);
    if (error)
        log::error("{} cannot be read, nor set aside: {}", file.string(), error.message());
    else
        log::warning("{} cannot be read and was set aside as {}", file.string(), aside.filename().string());
}

}  // namespace rz
