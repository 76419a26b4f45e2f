/*
 * Kills a process in the middle of saving, 200 times over one profile, and checks what the files
 * hold. The forked child writes rising numbers into both saves and reports each through a pipe,
 * and the parent compares the last number it heard with what it loads.
 */
#include <algorithm>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/storage/Folders.h"
#include "engine/storage/TempFolder.h"
#include "records/SaveFiles.h"

namespace rz {
namespace {

/// Saves both worlds over and over, each time with the next number, and reports each number once it is saved.
[[noreturn]] void keepSaving(int number, int reports) {
    const FileWriter writer;
    for (;; ++number) {
        const FileWrite castle = saveCastleFile({.BonusPoint = number});
        const FileWrite racing = saveRacingFile({.totalLaps = number});
        // The number is reported after both saves are done, so a reported number must be found in
        // both files.
        if (!castle.get() || !racing.get() || ::write(reports, &number, sizeof number) < 0) ::_exit(1);
    }
}

/// The last number that was reported as saved.
int killWhileSaving(int first, std::chrono::microseconds after) {
    int ends[2];
    if (::pipe(ends) != 0) fail("no pipe");
    const pid_t saver = ::fork();
    if (saver < 0) fail("no process");
    if (saver == 0) keepSaving(first, ends[1]);
    ::close(ends[1]);

    int reported = 0;
    // Reading ends when no process holds the write end any more. That is why the parent closes its
    // own copy above; otherwise the loop after the kill would wait forever.
    const auto hear = [&] { return ::read(ends[0], &reported, sizeof reported) > 0; };
    EXPECT_TRUE(hear());
    std::this_thread::sleep_for(after);
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    while (hear()) continue;
    ::close(ends[0]);
    return reported;
}

TEST(KilledWhileSaving, TheLastSaveOrTheOneUnderWayIsThereAndDraftsDoNotPileUp) {
    const TempFolder profile;
    const Folders inProfile(profile.path());
    Random random(1);
    int saved = 0, draftsSeen = 0;
    for (int kill = 0; kill < 200; ++kill) {
        // Starting two further on keeps the rounds apart: if 7 was reported, 8 may already be on
        // disk, so the next child begins at 9.
        saved = killWhileSaving(saved + 2, std::chrono::microseconds(random.below(4000)));
        const auto castle = loadCastleFile();
        const auto racing = loadRacingFile();
        ASSERT_TRUE(castle && racing) << "a save was lost at kill " << kill;
        // Each file is checked by itself, as the kill may fall between the two saves.
        for (const int found : {castle->BonusPoint, racing->totalLaps})
            ASSERT_TRUE(found == saved || found == saved + 1) << found << " after " << saved;

        const auto drafts = std::ranges::count_if(std::filesystem::directory_iterator(profile.path()),
                                                  [](const Path& file) { return file.extension() == ".draft"; });
        ASSERT_LE(drafts, 1);
        draftsSeen += int(drafts);
    }
    fmt::print("{} of the kills left a draft\n", draftsSeen);
}

}  // namespace
}  // namespace rz
