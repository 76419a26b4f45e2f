/*
 * Reads the command line, bakes the chosen sources and writes either the game's packs or, when a
 * preview prefix is given, only pictures. One list of baked entries goes from the oven to the
 * writers in turn. A standard exception on the way ends the run with its message and exit code 1.
 */
#include <CLI/CLI.hpp>

#include "bake/Bakers.h"
#include "bake/Oven.h"
#include "bake/Squeeze.h"
#include "bake/print/Prints.h"

int main(int argc, char** argv) {
    using namespace rz;

    Path project = ".", output = "build", cache;
    CLI::App app("Turns the sources in content/ into the game's packs, redoing only what changed.");
    app.add_option("--project", project, "The project's folder")->capture_default_str();
    app.add_option("--output", output, "The build folder; the packs go into its content/")->capture_default_str();
    app.add_option("--cache", cache, "Where earlier results are kept (default: in the build folder)")
        ->envname("RADEZIR_BAKE_CACHE");
    std::string preview;
    app.add_option("--preview", preview,
                   "Bake only the sources whose path starts so, and write their pictures into the build's preview/");
    CLI11_PARSE(app, argc, argv);

    // Set only after parsing, so that the default follows a given --output.
    if (cache.empty()) cache = output / "bake-cache";

    try {
        bake::checkCode(project, bake::allBakers());
        bake::Oven oven(project, cache, bake::allBakers());
        auto sources = bake::findSources(project);
        // Every text starts with the empty one, so without a prefix nothing is erased.
        std::erase_if(sources, [&](const std::string& source) { return !source.starts_with(preview); });
        auto entries = oven.bakeAll(sources);
        if (preview.empty()) {
            bake::writePrints(output / "cards", entries);
            bake::squeezePictures(entries, cache);
            // Packs come last because the entries are moved into them.
            bake::writePacks(output / "content", std::move(entries));
        } else {
            bake::writePictures(output / "preview", entries);
        }
        fmt::print("Baked {} of {} sources.\n", oven.bakedCount(), sources.size());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
