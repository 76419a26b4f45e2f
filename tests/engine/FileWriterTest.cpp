/*
 * Checks that files written in the background arrive in order, report failure, and are complete
 * before anything that depends on them goes on. A gate passed in as a file fault stops the writer
 * in the middle of a write, so that a test can queue more work behind it or prove that a call
 * waits. The fault is set just before a write is asked for and cleared right after, since a write
 * keeps the fault it was asked with. The first tests make a writer of their own; the later ones
 * use the engine's.
 */
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::ElementsAre;

/// Holds the file writer at the first step of a write until it is opened, and notes which write reached it: a fault
/// that fails nothing.
class Gate {
public:
    // The returned function points to this gate, so the gate must outlive the writes that carry
    // it.
    std::function<bool()> hold(std::string write) {
        return [this, write] {
            std::unique_lock lock(mutex_);
            // A write may ask for its fault at more than one step; repeats in a row are noted
            // once.
            if (reached_.empty() || reached_.back() != write) reached_.push_back(write);
            // The gate never closes again, so a write that comes after the opening passes straight
            // through.
            opened_.wait(lock, [this] { return open_; });
            return false;
        };
    }
    void open() {
        const std::scoped_lock lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    /// Opens the gate a little later, from another thread, so that whoever waits for the writer waits for that.
    std::jthread openSoon() {
        // The caller must keep the thread in a variable: a discarded one would be joined at once,
        // and the gate would be open before the call under test began.
        return std::jthread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            open();
        });
    }
    std::vector<std::string> reached() {
        const std::scoped_lock lock(mutex_);
        return reached_;
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    std::vector<std::string> reached_;
};

MakeBytes bytes(std::string text) {
    return [text] { return text; };
}

/// What is on the disk, read past the file writer.
std::string onDisk(const Path& file) {
    std::stringstream text;
    // A missing file reads as an empty string, so a write that never happened shows up as a
    // mismatch.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(FileWriter, WritesInTheOrderAskedOnlyTheNewestOfAFileThatWaitsAndAllOfThemBeforeItEnds) {
    const TempFolder folder;
    Gate gate;
    const auto ask = [&](const char* file, const char* text) {
        injectFileFault = gate.hold(fmt::format("{} {}", file, text));
        const FileWrite write = replaceFileSoon(folder / file, bytes(text));
        injectFileFault = nullptr;
        return write;
    };
    FileWrite firstOfB, lastOfB;
    {
        const FileWriter writer;
        // This write is held at the gate while the others queue. The second and third texts for b
        // replace the first but keep its place ahead of c, hence "a 1", "b 3", "c 1".
        ask("a", "1");
        firstOfB = ask("b", "1");
        ask("c", "1");
        ask("b", "2");
        lastOfB = ask("b", "3");
        // Declared after the writer, the opener is joined first, so the gate is open when the
        // writer's end waits for its queue.
        const std::jthread opener = gate.openSoon();
    }
    EXPECT_THAT(gate.reached(), ElementsAre("a 1", "b 3", "c 1"));
    EXPECT_EQ(onDisk(folder / "b"), "3");
    EXPECT_EQ(onDisk(folder / "c"), "1");
    // The write that was overtaken also reports success, through the one that took its place.
    EXPECT_TRUE(firstOfB.get() && lastOfB.get());
}

TEST(FileWriter, AFailedWriteSaysSoAndLeavesTheOldFileWhateverTheFaultIsWhenItIsMade) {
    const TempFolder folder;
    const FileWriter writer;
    ASSERT_TRUE(replaceFileSoon(folder / "save", bytes("old")).get());
    injectFileFault = [] { return true; };
    // The fault is cleared before the result is asked for, and the write must fail all the same.
    const FileWrite failing = replaceFileSoon(folder / "save", bytes("new"));
    injectFileFault = nullptr;
    EXPECT_FALSE(failing.get());
    EXPECT_EQ(readFile(folder / "save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a draft was left";
}

// A background job may replace a file while the main thread sets another fault.
TEST(FileFault, MayBeSetWhileAnotherThreadWrites) {
    const TempFolder folder;
    std::atomic<bool> done = false;
    // Declared last, the thread is joined before the flag and the folder it uses are gone.
    const std::jthread writing([&] {
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(replaceFile(folder / "file", "bytes"));
        done = true;
    });
    while (!done) {
        injectFileFault = [] { return false; };
        injectFileFault = nullptr;
    }
}

class FileWriterInTheEngine : public EngineTest {};

TEST_F(FileWriterInTheEngine, AReadOrAWriteThatWaitsComesAfterWhatWasAskedBeforeIt) {
    const Path file = profile / "save";
    Gate gate;
    injectFileFault = gate.hold("soon");
    replaceFileSoon(file, bytes("soon"));
    injectFileFault = nullptr;
    {
        const std::jthread opener = gate.openSoon();
        EXPECT_EQ(readFile(file), "soon");
    }
    replaceFileSoon(file, bytes("soon again"));
    // The direct write must wait for the queued one; otherwise the older text could land last.
    replaceFile(file, "now");
    EXPECT_EQ(onDisk(file), "now");
}

TEST_F(FileWriterInTheEngine, GoingOutOfSightAndQuittingWaitForWhatIsStillToBeWritten) {
    const struct {
        const char* when;
        std::function<void(Engine&)> happen;
    } moments[] = {
        {"out of sight", [](Engine&) { application().pauseChanged(true); }},
        {"quitting", [](Engine& engine) { engine.shutDown(); }},
    };
    for (const auto& [when, happen] : moments) {
        Gate gate;
        prefs().setText("when", when);
        injectFileFault = gate.hold(when);
        // This frame hands the changed preferences to the writer with the gate as their fault.
        frames(1);
        injectFileFault = nullptr;
        const std::jthread opener = gate.openSoon();
        happen(engine);
        // Read at once, without a wait, so the text is there only if the call itself waited.
        EXPECT_THAT(onDisk(profile / "prefs.json"), testing::HasSubstr(when)) << when;
    }
}

}  // namespace
}  // namespace rz
