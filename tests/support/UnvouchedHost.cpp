/*
 * Plays a TLS server for a single connection, to show what a client sends to a host with a
 * self-signed certificate. The constructor opens the listening socket and starts serve() on a
 * thread, which makes the certificate, waits for a client, shakes hands, reads one request and
 * answers it. serve() writes heard_ before it raises done_, and heard() waits for done_ before it
 * reads, so the two threads need no lock.
 */
#include "support/UnvouchedHost.h"

#include <memory>
#include <stdexcept>

#include <arpa/inet.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <unistd.h>

namespace rz {
namespace {

// Limits each wait for a socket, so a client that never comes ends serve() after 20 seconds.
constexpr int patienceMs = 20'000;

// Carries the OpenSSL free function in its type, so an Owned pointer needs no deleter passed to
// it.
template <auto free>
struct Freeing {
    void operator()(auto* object) const { free(object); }
};
template <class T, auto free>
using Owned = std::unique_ptr<T, Freeing<free>>;

/// A certificate for 127.0.0.1 that its own key signed.
std::pair<Owned<X509, X509_free>, Owned<EVP_PKEY, EVP_PKEY_free>> selfSigned() {
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Owned<X509, X509_free> certificate(X509_new());
    if (!key || !certificate) throw std::runtime_error("no key or certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a minute ago until an hour from now, so a client that checks at once doesn't find
    // it too early.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate.get(), name);
    if (!X509_sign(certificate.get(), key.get(), EVP_sha256())) throw std::runtime_error("could not sign");
    return {std::move(certificate), std::move(key)};
}

// False when the time runs out or poll fails. A socket that was shut down counts as readable too.
bool readable(int socket) {
    pollfd waiting{.fd = socket, .events = POLLIN};
    return ::poll(&waiting, 1, patienceMs) == 1;
}

}  // namespace

UnvouchedHost::UnvouchedHost() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free one, and getsockname below reads back which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 1) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no loopback socket");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

UnvouchedHost::~UnvouchedHost() {
    ::shutdown(listener_, SHUT_RDWR);
    // The shutdown above wakes a thread still waiting for a client, whose accept then fails. The
    // socket is closed only after the join, so the thread never uses a closed descriptor.
    thread_.join();
    ::close(listener_);
}

std::string UnvouchedHost::url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

std::string UnvouchedHost::heard() const {
    done_.wait(false);
    return heard_;
}

void UnvouchedHost::serve() {
    // Declared first and so destroyed last: whichever way serve() returns, done_ is raised after
    // the session is gone, and heard() can't wait forever.
    const auto finished = std::unique_ptr<std::atomic<bool>, decltype([](std::atomic<bool>* done) {
                                              *done = true;
                                              done->notify_all();
                                          })>(&done_);
    const auto [certificate, key] = selfSigned();
    Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_server_method()));
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());

    if (!readable(listener_)) return;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    Owned<SSL, SSL_free> session(SSL_new(context.get()));
    SSL_set_fd(session.get(), connection);
    // A client that turns the certificate down breaks off the handshake, and heard_ stays empty.
    if (SSL_accept(session.get()) == 1 && readable(connection)) {
        char bytes[4096];
        // Reads once, so at most the first 4096 bytes of a request are noted.
        const int count = SSL_read(session.get(), bytes, sizeof bytes);
        if (count > 0) heard_.assign(bytes, std::size_t(count));
        constexpr std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\ntrue";
        SSL_write(session.get(), answer.data(), int(answer.size()));
        SSL_shutdown(session.get());
    }
    ::close(connection);
}

}  // namespace rz
