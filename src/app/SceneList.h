#pragma once

namespace rz {

/// Lists every scene under its name and build number, and says how each kind of downloaded content is built.
void addAllScenes();

}  // namespace rz
