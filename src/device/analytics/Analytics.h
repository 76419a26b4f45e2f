#pragma once

#include <string>
#include <utility>
#include <vector>

// Stands in for the analytics and push messaging services. Nothing leaves the device: each call adds one line of JSON
// to a file in the profile.
namespace rz::analytics {

inline constexpr std::string_view fileName = "analytics.jsonl";

using Values = std::vector<std::pair<std::string, std::string>>;

void sendEvent(std::string_view name, const Values& values = {});

/// What push messaging knows this installation by.
std::string pushToken();
/// Lets the analytics service notice an uninstall.
void setUninstallToken(std::string_view token);

}  // namespace rz::analytics
