#pragma once

#include "bake/Job.h"

namespace rz::bake {

std::vector<Baker> allBakers();

/// What a project has to bake: the files in the folders of content/, except those in a folder named "parts" (other
/// sources include them), and the props that its code and tables name.
std::vector<std::string> findSources(const Path& project);

/// Entries under castle/ and racing/ go into that world's downloadable pack, those under host/ into the stand-in
/// server's, and all others into the app's own.
void writePacks(const Path& folder, std::vector<Pack::Entry> entries);

/// Writes each picture among the entries as a PNG file, for an artist to look at.
void writePictures(const Path& folder, const std::vector<Pack::Entry>& entries);

}  // namespace rz::bake
