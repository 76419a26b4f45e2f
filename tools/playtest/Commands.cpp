/*
 * Carries out the lines of a playtest script, one call for each line. `perform` finds the first
 * word in the `commands` table, checks the number of words against the entry's usage text, and
 * hands its function a `Call`, which reads the other words as texts, numbers, places or files.
 * What does not hold is thrown by `fail`. The memory belongs to the caller and lasts from line to
 * line.
 */
#include "playtest/Commands.h"

#include "engine/core/Text.h"
#include "playtest/Drive.h"
#include "playtest/Measure.h"
#include "playtest/Monkey.h"
#include "playtest/Sight.h"

namespace rz::playtest {
namespace {

// In seconds: the longest wait, and the length of a `drag` or `move`, when the line gives no time.
constexpr double defaultPatience = 30, defaultStroke = 0.3;

/// One command being carried out.
struct Call {
    Player& player;
    Memory& memory;
    const Line& line;

    // `index` counts the arguments from 0 and so skips the command's name: in "tap Start", text(0)
    // is "Start". A "$NAME" that memory does not hold stays as written, dollar sign included.
    std::string text(std::size_t index) const {
        const std::string& word = line.words.at(index + 1);
        return word.starts_with('$') && memory.contains(word.substr(1)) ? memory.at(word.substr(1)) : word;
    }
    // The fallback is only for a word left out: "drag A B" has three words, so number(2, 0.3)
    // gives 0.3. A word that is there but is no number fails.
    double number(std::size_t index, double fallback = 0) const {
        if (index + 1 >= line.words.size()) return fallback;
        const auto parsed = parseNumber(text(index));
        if (!parsed) fail("\"{}\" is not a number", text(index));
        return *parsed;
    }
    bool isOn(std::size_t index) const {
        if (text(index) != "on" && text(index) != "off") fail("expected on or off");
        return text(index) == "on";
    }
    /// A file to read: from the working folder, the build folder (for "cards/..."), or else the script's.
    Path file(std::size_t index) const {
        for (const Path& folder : {Path(), Folders::baked().parent_path()})
            if (std::filesystem::exists(folder / text(index))) return folder / text(index);
        return line.folder / text(index);
    }
    Vec2 place(std::size_t index, bool mayBeCovered = false) const {
        const Located found = locate(text(index), mayBeCovered);
        if (!found.point) fail("{}", found.whyNot);
        return *found.point;
    }
    /// Waits for what the first argument names, as long as the second allows.
    void await(const std::function<bool()>& condition) const {
        // The seconds are argument 1 here, so a command that waits this way must have them second
        // in its usage.
        if (!player.waitUntil(condition, number(1, defaultPatience)))
            fail("not so after {} s", number(1, defaultPatience));
    }
};

void check(bool holds) {
    if (!holds) fail("not so");
}

void drag(const Call& c) {
    // Both ends are found before the press, so a missing one fails with nothing held down. Only
    // the first, where the finger goes down, must be uncovered.
    const Vec2 from = c.place(0), to = c.place(1, true);
    c.player.press(from);
    c.player.move(to, c.number(2, defaultStroke));
    c.player.release();
}

void pinch(const Call& c) {
    input().feed(event::Pinch{c.place(0), float(c.number(1))});
    c.player.frame();
    // Gives the touches 5 s to end, and goes on without complaint if they have not.
    c.player.waitUntil([] { return input().touches().empty(); }, 5);
}

void feed(const Call& c, InputEvent event) {
    input().feed(std::move(event));
    c.player.frames(2);
}

void shot(const Call& c) {
    const Image frame = graphics().grabWindow();
    // A JPEG is several times smaller, for pictures that are only looked at, such as the README's.
    const Path file = c.text(0);
    const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    if (!replaceFile(file, jpeg ? frame.encodeJpeg(88) : frame.encodePng())) fail("the picture could not be written");
}

void jump(const Call& c) {
    c.player.game.jumpTo(c.text(0));
    c.player.frames(2);
}

void remember(const Call& c) {
    const auto text = textOf(c.text(1));
    if (!text) fail("no object named \"{}\" shows a text", c.text(1));
    // Keeps the last word: "Score: 120 " is trimmed, then split, and leaves "120". Untrimmed, the
    // blank at the end could yield an empty piece.
    c.memory[c.text(0)] = split(trimmed(*text), ' ').back();
}

void expectFile(const Call& c) {
    const auto bytes = readFile(folders().data / c.text(0));
    // Two words, the command and FILE, ask only that the file can be read; with a third it must
    // also contain that text.
    check(bytes && (c.line.words.size() < 3 || contains(*bytes, c.text(1))));
}

struct Command {
    // `perform` takes the word count from this, so arguments are parted by single blanks and each
    // optional one has its own "[" with no blank inside.
    std::string_view usage;  ///< the name, then the arguments; those in brackets may be left out
    void (*perform)(const Call&);
    // False where the command may come before the game's first frame, to set something up for it
    // or, with `measure-start`, to time it.
    bool needsFirstFrame = true;
};

// docs/playtest.md describes these.
const Command commands[]{
    {"wait SECONDS", [](const Call& c) { c.player.wait(c.number(0)); }},
    {"until TEXT [SECONDS]", [](const Call& c) { c.await([&] { return showsText(c.text(0)); }); }},
    {"until-no TEXT [SECONDS]", [](const Call& c) { c.await([&] { return !showsText(c.text(0)); }); }},
    {"until-scene NAME [SECONDS]", [](const Call& c) { c.await([&] { return scenes().activeName() == c.text(0); }); }},
    {"until-reachable TARGET [SECONDS]",
     [](const Call& c) { c.await([&] { return locate(c.text(0)).point.has_value(); }); }},
    {"expect TEXT", [](const Call& c) { check(showsText(c.text(0))); }},
    {"expect-no TEXT", [](const Call& c) { check(!showsText(c.text(0))); }},
    {"expect-file FILE [TEXT]", expectFile},
    {"remember NAME OBJECT", remember},

    {"tap TARGET", [](const Call& c) { c.player.tap(c.place(0)); }},
    {"tap-when TARGET [SECONDS]",
     [](const Call& c) {
         // A wait that runs out is not judged here: `place` looks again and then fails with the
         // reason.
         c.player.waitUntil([&] { return locate(c.text(0)).point.has_value(); }, c.number(1, defaultPatience));
         c.player.tap(c.place(0));
     }},
    {"tap-if TARGET",
     [](const Call& c) {
         if (const auto point = locate(c.text(0)).point) c.player.tap(*point);
     }},
    {"drag TARGET TARGET [SECONDS]", drag},
    {"press TARGET", [](const Call& c) { c.player.press(c.place(0)); }},
    {"move TARGET [SECONDS]", [](const Call& c) { c.player.move(c.place(0, true), c.number(1, defaultStroke)); }},
    {"release", [](const Call& c) { c.player.release(); }},
    {"pinch TARGET PIXELS", pinch},
    {"type TEXT", [](const Call& c) { feed(c, event::Text{c.text(0)}); }},
    {"key NAME [SECONDS]", [](const Call& c) { c.player.holdControl(c.text(0), c.number(1)); }},
    {"key-down NAME", [](const Call& c) { c.player.setControl(c.text(0), true); }},
    {"key-up NAME", [](const Call& c) { c.player.setControl(c.text(0), false); }},
    {"tilt X", [](const Call& c) { feed(c, event::Tilt{float(c.number(0))}); }},

    {"camera FILE",
     [](const Call& c) { c.text(0) == "off" ? cameraDevice().removePicture() : cameraDevice().showPicture(c.file(0)); },
     false},
    {"drop FILE", [](const Call& c) { feed(c, event::FileDropped{c.file(0)}); }},
    {"mic FILE", [](const Call& c) { c.text(0) == "off" ? microphone().stopFeeding() : microphone().feed(c.file(0)); },
     false},

    {"network SWITCH", [](const Call& c) { http().setOnline(c.isOn(0)); }, false},
    {"cloud-reads SWITCH", [](const Call& c) { cloudGames().readsFail = !c.isOn(0); }, false},
    {"clock +SECONDS", [](const Call& c) { wallClock().advance(c.number(0)); }, false},
    {"setting NAME VALUE", [](const Call& c) { settings().set(c.text(0), c.text(1)); }, false},
    {"scene NAME", jump, false},

    {"drive [SECONDS]",
     [](const Call& c) { c.line.words.size() > 1 ? drive(c.player, c.number(0)) : driveToResult(c.player); }},
    {"drive-to-podium", [](const Call& c) { driveToPodium(c.player); }},
    {"drive-to-pit", [](const Call& c) { driveToPit(c.player); }},
    {"monkey SECONDS", [](const Call& c) { monkey(c.player, c.number(0)); }},
    {"screen", [](const Call&) { fmt::print("{}", describeScreen()); }},
    {"shot FILE", shot},
    {"measure-start", [](const Call& c) { fmt::print("{}", measureStart(c.player)); }, false},
    {"measure-load SCENE", [](const Call& c) { fmt::print("{}", measureLoad(c.player, c.text(0))); }},
    {"measure SECONDS", [](const Call& c) { fmt::print("{}", measure(c.player, c.number(0))); }},
};

}  // namespace

void perform(Player& player, const Line& line, Memory& memory) {
    for (const Command& command : commands) {
        const auto usage = split(command.usage, ' ');
        if (usage[0] != line.words[0]) continue;
        const auto optional = std::size_t(std::ranges::count(command.usage, '['));
        // For "drag TARGET TARGET [SECONDS]" the usage has four words and one bracket, so a line
        // of three or four passes.
        if (line.words.size() > usage.size() || line.words.size() < usage.size() - optional)
            fail("expected: {} (quote what has blanks)", command.usage);
        // `measure-start` must not get this frame, as it fails unless the count is still 0.
        if (command.needsFirstFrame && gameTime().frame() == 0) player.frame();
        return command.perform({player, memory, line});
    }
    fail("there is no such command");
}

}  // namespace rz::playtest
