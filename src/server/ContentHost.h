#pragma once

#include <mutex>

#include "engine/content/Catalog.h"
#include "engine/content/Pack.h"
#include "engine/core/Json.h"

namespace rz::server {

/// The files of the content host, straight from what the bake made. A path is only ever compared with known names.
class ContentHost {
public:
    static constexpr const char* bannerFolder = "/radezir/Banner/";

    struct File {
        Bytes bytes;
        const char* type;
    };

    explicit ContentHost(Path bakedFolder);

    /// Empty for a path that is not found. Any thread may ask.
    std::optional<File> find(const std::string& path, const std::string& hostUrl);

private:
    Json catalog();
    File picture(const std::string& source) const;
    std::optional<File> findCreature(const std::string& path, const std::string& hostUrl) const;

    Path baked_;
    Pack own_;
    std::mutex measuring_;
    std::map<std::pair<std::string, std::filesystem::file_time_type>, Catalog::Entry> measured_;
};

}  // namespace rz::server
