#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rz {

/// A web host on a loopback port that answers as a test tells it to, and notes what it was asked.
class FakeHost {
public:
    struct Answer {
        std::string text;
        int status = 200;
        bool cutShort = false;  ///< promises the whole text and hangs up half way
        bool hangs = false;
    };

    FakeHost();
    ~FakeHost();

    std::string url(const std::string& path = "") const;
    /// For GET and POST alike. Any other path is not found.
    void answer(const std::string& path, Answer answer);
    /// The body of every POST and the path of every GET, in the order they arrived.
    std::vector<std::string> heard() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace rz
