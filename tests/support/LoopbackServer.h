/*
 * Gives tests an HTTP or HTTPS server inside their own process. Routes are added through `->`,
 * Start binds a port and listens on a thread of its own, `uri` then gives addresses on it, and
 * Stop or the destructor ends that thread.
 */
#pragma once

#include <httplib.h>
#include <openssl/pem.h>

#include <memory>
#include <string>
#include <thread>

#include "base/Bytes.h"
#include "base/codec/Uri.h"

namespace gorath {

/// A self-signed certificate with its key.
struct TestCertificate {
    // The validity starts two hours in the past, so a negative `secondsLeft` makes an expired
    // certificate: -3600 gives one that ended an hour ago.
    explicit TestCertificate(const std::string& host, long secondsLeft = 3600) {
        X509_NAME* name = X509_get_subject_name(native.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes(host).data(), -1, -1, 0);
        X509_set_issuer_name(native.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(native.get()), -7200);
        X509_gmtime_adj(X509_getm_notAfter(native.get()), secondsLeft);
        X509_set_pubkey(native.get(), key.get());
        X509_sign(native.get(), key.get(), EVP_sha256());
    }

    Bytes Der() const {
        // The first call only measures. The second writes and moves its pointer forward, hence the
        // separate `out`.
        Bytes encoded(static_cast<std::size_t>(i2d_X509(native.get(), nullptr)));
        std::uint8_t* out = encoded.data();
        i2d_X509(native.get(), &out);
        return encoded;
    }

    std::shared_ptr<EVP_PKEY> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                  EVP_PKEY_free};
    std::shared_ptr<X509> native{X509_new(), X509_free};
};

/// A web server that is not ours, on a free loopback port. Add its routes, then start it.
class LoopbackServer {
public:
    LoopbackServer() : server(std::make_unique<httplib::Server>()) {}
    explicit LoopbackServer(const TestCertificate& certificate)
        : server(std::make_unique<httplib::SSLServer>(certificate.native.get(),
                                                      certificate.key.get())),
          origin("https://localhost:") {}
    ~LoopbackServer() { Stop(); }

    httplib::Server* operator->() { return server.get(); }

    /// Returns the port.
    int Start() {
        server->set_tcp_nodelay(true).set_keep_alive_timeout(1).set_keep_alive_max_count(1'000'000);
        const int port = server->bind_to_any_port("127.0.0.1");
        // Start is meant to run once, and `uri` has no port before it.
        origin += std::to_string(port);
        // Start returns only when the server is running, since httplib's stop has no effect before
        // that and the join in Stop would then wait forever.
        listener = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
        return port;
    }

    Uri uri(const std::string& path = "/") const { return Uri(origin + path); }

    /// Returns once no handler runs any more, so that what the handlers use may go.
    void Stop() {
        server->stop();
        // There is nothing to join if Start never ran or Stop was called before.
        if (listener.joinable()) listener.join();
    }

private:
    std::unique_ptr<httplib::Server> server;
    std::string origin = "http://127.0.0.1:";
    std::jthread listener;
};

}  // namespace gorath
