/*
 * Plays a script as several runs of the game, cut at its restart lines. A run before a restart is
 * played in a forked child, which writes its clock, the remembered texts and any failure to a
 * file; the parent takes these over, and `restart` then sets the clock, seed and profile for the
 * next run. The last run is played in this process and its game stays open.
 */
#include "playtest/Journey.h"

#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Text.h"
#include "playtest/Sight.h"

namespace rz::playtest {
namespace {

/// What each kind of restart leaves of the profile, where it does not leave everything.
const std::map<std::string, std::set<Path>> survivors{
    {"reinstall", {"server", "cloud", "gallery"}},
    {"new-phone", {"server"}},
};

bool isRestart(const Line& line) { return line.words[0] == "restart" || survivors.contains(line.words[0]); }

/// What a run leaves for the next.
struct Handover {
    DateTime clock;
    std::vector<std::string> namesAndTexts;
    std::string failure;
    RZ_FIELDS(clock, namesAndTexts, failure)
};

}  // namespace

Journey::Journey(EngineOptions options, bool inWindow) : options_(std::move(options)), inWindow_(inWindow) {
    if (options_.profile.empty()) options_.profile = scratch_ / "profile";
    // `restart` counts on there being a clock.
    if (!options_.virtualClock) options_.virtualClock = DateTime::from({2026, 1, 5, 9});
    options_.repeatable = true;
}

Player& Journey::player() { return player_ ? *player_ : player_.emplace(options_, inWindow_); }

void Journey::play(const Script& script) {
    auto begin = script.begin();
    for (auto end = begin; (end = std::find_if(begin, script.end(), isRestart)) != script.end(); begin = end + 1) {
        if (player_) fail("{}: only a journey's first script can restart the game", end->place);
        playInOwnProcess({begin, end});
        restart(*end);
    }
    playInThisProcess({begin, script.end()});
}

void Journey::playInThisProcess(std::span<const Line> lines) {
    Player& playing = player();
    for (const Line& line : lines) {
        try {
            perform(playing, line, memory_);
        } catch (const std::exception& error) {
            fail("{}: {}: {}\n{}", line.place, join(line.words, " "), error.what(), describeScreen());
        }
    }
}

void Journey::playInOwnProcess(std::span<const Line> lines) {
    const Path note = scratch_ / "handover";
    // Output still buffered could otherwise be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        Handover handover;
        try {
            playInThisProcess(lines);
            handover.clock = wallClock().now();
            // An exception that ends a handler as the game quits shows only in this count, so it
            // is compared before and after.
            const int exceptions = log::escapedCount();
            player_.reset();
            if (log::escapedCount() != exceptions) fail("an exception ended a handler as the game quit");
        } catch (const std::exception& error) {
            handover.failure = error.what();
        }
        for (const auto& [name, text] : memory_)
            handover.namesAndTexts.insert(handover.namesAndTexts.end(), {name, text});
        // `_exit` skips the usual flushing, and the destructors of what the parent still uses.
        std::fflush(nullptr);
        ::_exit(!replaceFile(note, toBinary(handover)));
    }

    // A script that fails still exits with 0 and tells why in the note, so another status means a
    // crash or a note that was not written.
    int status = 1;
    if (child < 0 || ::waitpid(child, &status, 0) < 0 || status != 0) fail("a run before a restart crashed");
    const auto handover = fromBinary<Handover>(readFile(note).value_or(""));
    if (!handover.failure.empty()) fail("{}", handover.failure);
    options_.virtualClock = handover.clock;
    for (std::size_t i = 0; i < handover.namesAndTexts.size(); i += 2)
        memory_[handover.namesAndTexts[i]] = handover.namesAndTexts[i + 1];
}

void Journey::restart(const Line& line) {
    const auto away = line.words.size() > 1 ? parseNumber(line.words[1]) : 0;
    if (!away || line.words.size() > 2) fail("{}: expected: {} [+SECONDS]", line.place, line.words[0]);
    // Whole seconds only: +2.7 moves the clock by 2.
    options_.virtualClock = options_.virtualClock->plusSeconds(std::int64_t(*away));
    ++options_.seed;

    const auto kept = survivors.find(line.words[0]);
    // A plain `restart` is not in the table, so the profile stays whole.
    if (kept == survivors.end()) return;
    // Listed in full first, so that removing entries does not disturb the walk.
    for (const auto& entry : std::vector(std::filesystem::directory_iterator(options_.profile), {}))
        if (!kept->second.contains(entry.path().filename())) std::filesystem::remove_all(entry.path());
}

}  // namespace rz::playtest
