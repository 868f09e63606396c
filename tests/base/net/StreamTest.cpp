#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <array>
#include <thread>

#include "base/net/TcpStream.h"
#include "base/net/TlsStream.h"

namespace gorath {
namespace {

using namespace std::chrono_literals;

/// An https server on loopback with a self-signed certificate for "localhost".
class StreamTest : public testing::Test {
protected:
    StreamTest() {
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, AsBytes("localhost").data(), -1, -1,
                                   0);
        X509_set_issuer_name(certificate.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        server.emplace(certificate.get(), key.get());
        server->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, "text/plain");
        });
        port = server->bind_to_any_port("127.0.0.1");
        listener = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }
    ~StreamTest() override { server->stop(); }

    Certificate Root() const {
        Bytes encoded(static_cast<std::size_t>(i2d_X509(certificate.get(), nullptr)));
        std::uint8_t* out = encoded.data();
        i2d_X509(certificate.get(), &out);
        return Certificate(encoded);
    }

    TlsStream Connect(const std::string& name, const TlsOptions& options) const {
        return {std::make_unique<TcpStream>("127.0.0.1", port), name, options};
    }

    std::shared_ptr<EVP_PKEY> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                  EVP_PKEY_free};
    std::shared_ptr<X509> certificate{X509_new(), X509_free};
    std::optional<httplib::SSLServer> server;
    std::jthread listener;
    int port = 0;
    std::array<std::uint8_t, 4096> block{};
};

TEST_F(StreamTest, CarriesManyRecordsBothWays) {
    const std::string body(100'000, 'x');
    TlsStream stream = Connect("localhost", {{Root()}});
    stream.Write(AsBytes(
        "POST /echo HTTP/1.1\r\nConnection: close\r\nContent-Length: 100000\r\n\r\n" + body));
    std::string reply;
    while (const std::size_t count = stream.Read(block)) reply += AsText({block.data(), count});
    EXPECT_TRUE(reply.ends_with("\r\n\r\n" + body));
}

TEST_F(StreamTest, RefusesAnUnknownRootOrAnotherNameUnlessToldNotToCare) {
    EXPECT_THROW(Connect("localhost", {}), TlsError);
    EXPECT_THROW(Connect("elsewhere.test", {{Root()}}), TlsError);
    EXPECT_THROW(Connect("127.0.0.1", {{Root()}}), TlsError);
    EXPECT_NO_THROW(Connect("elsewhere.test", {.ignoreCertificateErrors = true}));
}

TEST_F(StreamTest, AWaitEndsByTimeOutOrCancelling) {
    std::stop_source source;
    TcpStream stream("127.0.0.1", port, {.receiveTimeout = 30ms, .stop = source.get_token()});
    EXPECT_THROW(stream.Read(block), NetTimeout);
    source.request_stop();
    EXPECT_THROW(stream.Write(block), NetError);
}

}  // namespace
}  // namespace gorath
