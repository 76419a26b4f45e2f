/*
 * Kills the whole game at random moments while a monkey plays scenes that save, and checks the
 * profile after each kill. The parent never runs the game itself: it forks a child for each run,
 * waits or kills, then reads the files. The profile carries over from kill to kill, so damage or
 * leftovers would add up, and a last scripted run shows that the game still starts from it.
 */
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/storage/Folders.h"
#include "engine/storage/TempFolder.h"
#include "playtest/Journey.h"
#include "playtest/Monkey.h"
#include "records/SaveFiles.h"

namespace rz {
namespace {

/// Scenes that save as they are played.
constexpr const char* savingScenes[]{"PrincessMainHall", "PrincessMiniGameFarming", "PrincessMiniGameKitchen",
                                     "MainMenu", "dinoTrack0"};

/// The game runs in a process of its own, as on a phone, so that it can be killed; this one only looks at its files.
int inOwnProcess(const std::function<void()>& play) {
    // The child inherits whatever is still buffered, so the buffers are emptied first, or the text
    // could be printed twice.
    std::fflush(nullptr);
    const pid_t game = ::fork();
    if (game < 0) fail("no process");
    // The child leaves through _exit on either path, so it never returns into the test that forked
    // it.
    if (game == 0) {
        try {
            play();
        } catch (const std::exception& error) {
            fmt::print("{}\n", error.what());
            ::_exit(1);
        }
        ::_exit(0);
    }
    return game;
}

// True for a normal exit with code 0; a game ended by a signal counts as a failure.
bool finishes(pid_t game) {
    int status = 0;
    return ::waitpid(game, &status, 0) == game && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void playScript(const Path& profile, std::string_view script) {
    playtest::Journey({.profile = profile, .screenSize = IVec2{1280, 720}})
        .play(playtest::parseScript(script, "test", JOURNEY_FOLDER));
}

/// Whatever the game wrote last, it must read again; nothing may have been set aside as unreadable.
void expectWholeFiles(const Path& profile, int kill) {
    // The load functions take no path, so this is what directs them to the profile.
    const Folders inProfile(profile);
    EXPECT_TRUE(loadAccountFile()) << "kill " << kill;
    EXPECT_TRUE(loadCastleFile()) << "kill " << kill;
    EXPECT_TRUE(loadRacingFile()) << "kill " << kill;
    EXPECT_TRUE(Json::tryParse(readFile(profile / "prefs.json").value_or(""))) << "kill " << kill;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(profile))
        ASSERT_FALSE(contains(entry.path().filename().string(), ".unreadable")) << entry.path() << " at kill " << kill;
}

TEST(LongKilledWhilePlaying, TheGameComesBackWithWholeFilesAfterTwoHundredKills) {
    const TempFolder profile;
    // This first run must end normally, so that all the files exist before the first kill.
    ASSERT_TRUE(finishes(inOwnProcess([&] {
        playScript(profile.path(), "include enter_hall.play\nscene MainMenu\ninclude steps/claim_reward.play");
    })));

    Random random(1);
    // The fixed seed gives the same scenes and delays in each run, though where in its work a kill
    // catches the game still varies.
    for (int kill = 0; kill < 200; ++kill) {
        const char* scene = random.pick(savingScenes);
        const pid_t game = inOwnProcess([&] {
            playtest::Player player({.profile = profile.path(), .screenSize = IVec2{1280, 720}}, false);
            player.game.jumpTo(scene);
            // The monkey is given far more time than the 50 to 400 milliseconds the parent waits,
            // so the kill is what ends it.
            playtest::monkey(player, 1e9);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(random.between(50, 400)));
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        expectWholeFiles(profile.path(), kill);
        // An ASSERT in the helper returns from the helper alone, so the loop has to stop here to
        // keep the profile as the failing kill left it.
        if (HasFailure()) return;
    }

    ASSERT_TRUE(
        finishes(inOwnProcess([&] { playScript(profile.path(), "scene PrincessMainHall\nwait 1\nexpect Aula"); })));
    std::size_t drafts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(profile.path()))
        drafts += entry.path().extension() == ".draft";
    // A kill may leave a draft behind, but 200 kills must not leave 200 of them.
    EXPECT_LE(drafts, 5u) << "drafts pile up";
}

}  // namespace
}  // namespace rz
