#pragma once

#include <functional>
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
    /// From now on passes every request on to `origin`, and answers with what `spoil` makes of the reply's text.
    void relay(std::string origin, std::function<Answer(std::string)> spoil);
    /// The body of every POST and the path of every GET, in the order they arrived.
    std::vector<std::string> heard() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace rz
