/*
 * Reads a playtest script into a flat list of commands. Each line is split into words, blank and
 * comment lines are dropped, and an include is replaced on the spot by the lines of the other
 * script, recursively. Every command keeps its own place and folder, so messages and relative
 * paths still refer to the script it was written in.
 */
#include "playtest/Script.h"

#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/core/Text.h"

namespace rz::playtest {
namespace {

constexpr int deepestInclusion = 16;

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    // A # starts a comment only where a word would begin, so a#b stays one word. Either kind of
    // quote can hold spaces, and a backslash escapes inside it.
    for (std::string word; in >> std::ws && in.peek() != '#';) {
        if (!(in >> std::quoted(word, in.peek() == '\'' ? '\'' : '"'))) break;
        words.push_back(word);
    }
    return words;
}

Bytes readScript(const Path& file) {
    const auto text = readFile(file);
    if (!text) fail("the script {} cannot be read", file.string());
    return *text;
}

void append(Script& script, std::string_view text, const std::string& name, const Path& folder, int depth) {
    int number = 0;
    for (const std::string& raw : split(text, '\n')) {
        // The number goes up before empty lines are skipped, so places match the lines of the
        // file.
        Line line{wordsOf(raw), fmt::format("{}:{}", name, ++number), folder};
        if (line.words.empty()) continue;
        if (line.words[0] != "include") {
            script.push_back(std::move(line));
            continue;
        }
        if (line.words.size() != 2) fail("{}: include takes one file", line.place);
        // The first script has depth 0, so a chain may go 16 includes deep. A script that includes
        // itself stops here instead of recursing without end.
        if (depth == deepestInclusion) fail("{}: scripts include each other in a circle", line.place);
        const Path file = (folder / line.words[1]).lexically_normal();
        if (!std::filesystem::exists(file)) fail("{}: there is no script {}", line.place, file.string());
        append(script, readScript(file), file.string(), file.parent_path(), depth + 1);
    }
}

}  // namespace

Script parseScript(std::string_view text, const std::string& name, const Path& folder) {
    Script script;
    append(script, text, name, folder, 0);
    return script;
}

Script loadScript(const Path& file) {
    if (file != "-") return parseScript(readScript(file), file.string(), file.parent_path());
    // With an empty folder, includes from standard input are resolved against the working
    // directory.
    return parseScript(std::string(std::istreambuf_iterator(std::cin), {}), "standard input", "");
}

}  // namespace rz::playtest
