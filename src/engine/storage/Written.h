#pragma once

#include "engine/routine/Task.h"
#include "engine/storage/FileWriter.h"

namespace rz {

/// Looks once a frame until the write is made, and says whether it worked.
Task<bool> written(FileWrite write);

}  // namespace rz
