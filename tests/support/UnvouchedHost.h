#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace rz {

/// An HTTPS host on the loopback whose certificate it signed itself, so that no authority vouches for it. It answers
/// one connection, and notes whatever it was sent once the handshake had passed.
class UnvouchedHost {
public:
    UnvouchedHost();
    ~UnvouchedHost();

    std::string url() const;
    /// What reached it in the clear, once its one connection has ended or it gave up waiting for one.
    std::string heard() const;

private:
    void serve();

    int listener_ = -1, port_ = 0;
    std::string heard_;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

}  // namespace rz
