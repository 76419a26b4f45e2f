/*
 * Turns a prop's name into an SVG document cut from the Noto icon set, and finds the props that a
 * project names. The set is parsed on first use and kept for the whole process, so later calls
 * share it.
 */
#include "bake/picture/Props.h"

#include <nlohmann/json.hpp>

#include "bake/Oven.h"

namespace rz::bake {

constexpr std::string_view propPrefix = "prop/";

std::string propSvg(Job& job, const std::string& prop) {
    // The lock file stands for the set, which is too large to read for each prop.
    job.read("package-lock.json");
    static const nlohmann::json set = [&] {
        const auto text = readFile(job.contentFolder() / "node_modules/@iconify-json/noto/icons.json");
        if (!text) fail("the art packages are missing; run tools/setup");
        return nlohmann::json::parse(*text);
    }();

    std::string name = prop.substr(propPrefix.size());
    // An alias is followed one step to its parent, and the check below then applies to the
    // parent's name.
    if (set.at("aliases").contains(name)) name = set.at("aliases").at(name).at("parent");
    if (!set.at("icons").contains(name)) fail("the Noto set has no \"{}\"", name);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">{}</svg>)",
                       set.at("icons").at(name).at("body").get<std::string>());
}

std::set<std::string> propsNamedIn(const Path& project) {
    const std::string opening = fmt::format("\"{}", propPrefix);
    std::set<std::string> props;
    for (const Path& folder : {project / "src", project / "content"}) {
        for (const std::string& file : filesUnder(folder)) {
            if (file.ends_with(".svg")) continue;  // a picture carries its props inside it
            const Bytes text = readFile(folder / file).value_or("");
            // The closing quote ends the name, so "prop/tulip" goes in without its quotes, and a
            // name met twice is kept once.
            for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at + 1))
                props.insert(text.substr(at + 1, text.find('"', at + 1) - at - 1));
        }
    }
    return props;
}

}  // namespace rz::bake
