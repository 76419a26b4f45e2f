#pragma once

#include <initializer_list>
#include <string_view>

namespace rz {

namespace permission {
inline constexpr std::string_view camera = "android.permission.CAMERA";
inline constexpr std::string_view storage = "android.permission.WRITE_EXTERNAL_STORAGE";
}  // namespace permission

/// Whether all of them are granted. A desktop asks nobody: the rights on the video device and on the profile
/// folder decide.
bool requestPermissions(std::initializer_list<std::string_view> permissions);

}  // namespace rz
