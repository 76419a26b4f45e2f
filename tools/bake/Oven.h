#pragma once

#include <future>
#include <mutex>

#include "bake/Job.h"

namespace rz::bake {

/// Bakes sources, or takes them from the cache when nothing they were made from has changed.
class Oven {
public:
    Oven(Path project, Path cache, std::vector<Baker> bakers);

    /// Bakes every source side by side. Throws with the file and the reason of each one that is bad.
    std::vector<Pack::Entry> bakeAll(const std::vector<std::string>& sources);
    const Baked& bake(const std::string& source);

    /// Of a file or a whole folder, by its path in the project.
    std::string digestOf(const std::string& path);
    const Path& contentFolder() const { return content_; }
    int bakedCount() const { return bakedCount_; }

private:
    Baked bakeOrReuse(const std::string& source);
    std::optional<Baked> reusable(const Path& cacheFile);

    Path project_, content_, cache_;
    std::vector<Baker> bakers_;
    std::mutex lock_;
    std::map<std::string, std::string> digests_;
    std::map<std::string, std::shared_future<Baked>> results_;
    std::atomic<int> bakedCount_ = 0;
};

/// Every file under `folder`, as sorted paths from there.
std::vector<std::string> filesUnder(const Path& folder);

}  // namespace rz::bake
