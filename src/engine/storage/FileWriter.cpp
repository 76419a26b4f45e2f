/*
 * Queues file writes and makes them one at a time on a single thread. `mutex_` guards the queue,
 * `writing_` and `ending_`; `changed_` wakes both the thread, when there is work, and those who
 * wait in `finish`. The bytes are made and written with the lock released, so that asking for a
 * write does not wait for the disk.
 */
#include "engine/storage/FileWriter.h"

#include <algorithm>

namespace rz {
namespace {

bool makeAndWrite(const Path& file, const MakeBytes& bytes, const std::function<bool()>& fault) {
    bool made = false;
    guarded([&] { made = writeWhole(file, bytes(), fault); });
    return made;
}

}  // namespace

FileWriter::FileWriter() : thread_([this] { work(); }) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

FileWrite FileWriter::write(const Path& file, MakeBytes bytes) {
    const std::scoped_lock lock(mutex_);
    // Only a write that has not begun can be replaced, and it keeps its place: with A and B
    // waiting, a new A is still written before B.
    const auto older = std::ranges::find(waiting_, file, &Waiting::file);
    if (older != waiting_.end()) {
        older->bytes = std::move(bytes);
        older->fault = injectFileFault.now();
        return older->answer;
    }
    Waiting& added =
        waiting_.emplace_back(Waiting{.file = file, .bytes = std::move(bytes), .fault = injectFileFault.now()});
    added.answer = added.made.get_future().share();
    changed_.notify_all();
    return added.answer;
}

void FileWriter::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void FileWriter::finish(const Path& file) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !busyWith(file); });
}

bool FileWriter::busyWith(const Path& file) const {
    return writing_ == file || std::ranges::find(waiting_, file, &Waiting::file) != waiting_.end();
}

void FileWriter::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        // Ending alone does not stop the thread: it leaves only once the queue is empty, so the
        // destructor's `join` waits for the remaining writes.
        if (waiting_.empty()) return;
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        writing_ = next.file;
        lock.unlock();
        // The answer is given before `writing_` is reset, so whoever returns from `finish` finds
        // it ready.
        next.made.set_value(makeAndWrite(next.file, next.bytes, next.fault));
        lock.lock();
        writing_.reset();
        changed_.notify_all();
    }
}

FileWrite replaceFileSoon(const Path& file, MakeBytes bytes) {
    if (FileWriter::exists()) return FileWriter::current().write(file, std::move(bytes));
    std::promise<bool> made;
    made.set_value(makeAndWrite(file, bytes, injectFileFault.now()));
    return made.get_future().share();
}

void awaitWrites(const Path& file) {
    if (FileWriter::exists()) FileWriter::current().finish(file);
}

}  // namespace rz
