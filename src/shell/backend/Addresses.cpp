/*
 * Looks up an outside address in the settings on each call and keeps no copy here. One helper
 * joins a path to one of two hosts, while a setting that holds a whole address bypasses the host.
 */
#include "shell/backend/Addresses.h"

#include "engine/net/Form.h"
#include "engine/storage/Settings.h"

namespace rz::address {
namespace {

constexpr std::string_view backendHost = "backend.host", contentHost = "content.host";

/// The setting is a whole address, or a path on the host.
std::string on(std::string_view hostSetting, std::string_view setting) {
    const std::string& address = settings().text(setting);
    // An empty setting has no leading slash either, so it comes back empty instead of as the bare
    // host.
    if (!address.starts_with('/')) return address;
    std::string host = settings().text(hostSetting);
    // The path brings its own slash: a host ending in "/" and the path "/time" would otherwise
    // meet as "//time".
    if (host.ends_with('/')) host.pop_back();
    return host + address;
}

}  // namespace

std::string api() { return on(backendHost, "backend.api"); }
std::string eventBannerApi() { return on(backendHost, "backend.event_banner_api"); }
std::string secondApi() { return on(backendHost, "backend.second_api"); }
std::string testApi() { return on(backendHost, "backend.test_api"); }
std::string serverStatus() { return on(backendHost, "backend.status"); }
std::string serverTime() { return on(backendHost, "backend.time"); }
std::string probe() { return on(contentHost, "content.probe"); }

std::string catalog() { return on(contentHost, "content.catalog"); }
// The encoded name goes straight after the folder, so the folder setting has to end in "/" itself.
std::string banner(std::string_view file) { return on(contentHost, "content.banners") + percentEncoded(file); }

std::string secondCatalog() { return on(contentHost, "content.second_catalog"); }
std::string creatures() { return on(contentHost, "content.creatures"); }
std::string storePage() { return on(contentHost, "content.store_page"); }
std::string termsPage() { return on(contentHost, "content.terms_page"); }

}  // namespace rz::address
