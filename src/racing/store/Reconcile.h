#pragma once

namespace rz::racing {

class SavedScripts;

/// Brings the store and the login reply together: reports the owned markers, and settles each car's level and each
/// badge's claim in favour of whichever side is further on. What the reply has no entry for is skipped, so nothing
/// changes for a guest. The caller saves.
void reconcileWithLogin(SavedScripts& store);

}  // namespace rz::racing
