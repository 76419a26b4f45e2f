#pragma once

#include "bake/Job.h"

namespace rz::bake {

std::vector<Baker> allBakers();

/// Stops the bake where a baker names a file or folder of its code that the project no longer has. Its digest would
/// be that of nothing, so a change to the code that took its place would leave the baker's results as they were.
void checkCode(const Path& project, const std::vector<Baker>& bakers);

/// What a project has to bake: the files in the folders of content/, except those in a folder named "parts" (other
/// sources include them), and the props that its code and tables name.
std::vector<std::string> findSources(const Path& project);

/// Entries under castle/ and racing/ go into that world's downloadable pack, those under host/ into the stand-in
/// server's, and all others into the app's own.
void writePacks(const Path& folder, std::vector<Pack::Entry> entries);

/// Writes each picture among the entries as a PNG file, for an artist to look at.
void writePictures(const Path& folder, const std::vector<Pack::Entry>& entries);

}  // namespace rz::bake
