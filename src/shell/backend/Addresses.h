#pragma once

#include <string>
#include <string_view>

// Every address outside the game. config/settings.ini says how each one is set.
namespace rz::address {

std::string api();
std::string eventBannerApi();
std::string secondApi();
std::string testApi();
std::string serverStatus();
std::string serverTime();
std::string probe();

std::string catalog();
/// A picture in the content host's banner folder, by its plain file name.
std::string banner(std::string_view file);

std::string secondCatalog();
/// The base address of the workshop's creature catalogue.
std::string creatures();
std::string storePage();
std::string termsPage();

}  // namespace rz::address
