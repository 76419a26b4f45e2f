#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace rz {

/// Whether a write reached the disk, known once the file writer has made it.
using FileWrite = std::shared_future<bool>;
/// Makes a file's bytes on the file writer's thread, from a copy of what it needs that it owns.
using MakeBytes = std::function<Bytes()>;

/// Replaces files whole on a thread of its own, so that a frame never waits for the disk, nor for turning a record
/// into bytes. Writes are made in the order they were asked for. While one waits, a newer write of the same file takes
/// its place: the file only ever gets the newest bytes, and both answers tell how that went.
class FileWriter : public Service<FileWriter>, public Object {
public:
    FileWriter();
    /// Makes every write that was asked for first.
    ~FileWriter() override;

    FileWrite write(const Path& file, MakeBytes bytes);
    /// Blocks until every write asked for so far is made.
    void finish();
    /// Blocks until the writes of this file asked for so far are made.
    void finish(const Path& file);

private:
    struct Waiting {
        Path file;
        MakeBytes bytes;
        std::function<bool()> fault;  ///< the one in force when the write was asked for
        std::promise<bool> made;
        FileWrite answer;
    };

    void work();
    bool busyWith(const Path& file) const;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Waiting> waiting_;
    std::optional<Path> writing_;
    bool ending_ = false;
    std::thread thread_;
};

/// Hands the making of the bytes and the write to the file writer and returns at once; where there is none, does both
/// now. A failure is logged as `replaceFile` logs it.
FileWrite replaceFileSoon(const Path& file, MakeBytes bytes);

/// Blocks until the writes of this file asked of the writer so far are made, for code that touches the file by other
/// means than these functions.
void awaitWrites(const Path& file);

}  // namespace rz
