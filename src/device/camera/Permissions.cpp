/*
 * Answers permission requests by testing read and write access to the profile folder for storage,
 * or to the video device for other names.
 */
#include "device/camera/Permissions.h"

#include <algorithm>

#include <unistd.h>

#include "engine/storage/Folders.h"
#include "engine/storage/Settings.h"

namespace rz {
namespace {

bool isGranted(std::string_view name) {
    const std::string device = settings().text("camera.device");
    const Path guarded = name == permission::storage ? folders().data : Path(device == "auto" ? "/dev/video0" : device);
    // Only a refusal of access counts as denied; a device that does not exist still passes, so its
    // absence is left to the camera code.
    return access(guarded.c_str(), R_OK | W_OK) == 0 || errno != EACCES;
}

}  // namespace

bool requestPermissions(std::initializer_list<std::string_view> permissions) {
    return std::ranges::all_of(permissions, isGranted);
}

}  // namespace rz
