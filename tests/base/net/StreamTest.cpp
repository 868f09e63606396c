/*
 * Runs TCP and TLS streams against an echo server on the loopback address. The fixture makes a
 * certificate for localhost, starts the server with it, and can offer that same certificate as the
 * trusted root. Each test then changes one thing, such as the name asked for, the trusted roots,
 * the time limit or the stop token, and checks how the stream answers.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/net/TcpStream.h"
#include "base/net/TlsStream.h"
#include "support/LoopbackServer.h"

namespace gorath {
namespace {

using namespace std::chrono_literals;

class StreamTest : public testing::Test {
protected:
    StreamTest() {
        // The handler is in place before the server starts, so no request can arrive without it.
        server->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, "text/plain");
        });
        port = server.Start();
    }

    Certificate Root() const { return Certificate(certificate.Der()); }

    // The name is checked against the certificate and is independent of the address, which stays
    // 127.0.0.1. A refused certificate throws from here, before a stream is returned.
    TlsStream Connect(const std::string& name, const TlsOptions& options) const {
        return {std::make_unique<TcpStream>("127.0.0.1", port), name, options};
    }

    // Declared before the server, which is built from it; members are initialised in the order of
    // declaration.
    TestCertificate certificate{"localhost"};
    LoopbackServer server{certificate};
    int port = 0;
    std::array<std::uint8_t, 4096> block{};
};

TEST_F(StreamTest, CarriesManyRecordsBothWays) {
    // A TLS record holds at most 16384 bytes of plain text, so this body needs at least 7 in each
    // direction.
    const std::string body(100'000, 'x');
    TlsStream stream = Connect("localhost", {{Root()}});
    // Closing the connection after the reply is what lets the read loop below reach a count of 0
    // and end.
    stream.Write(AsBytes(
        "POST /echo HTTP/1.1\r\nConnection: close\r\nContent-Length: 100000\r\n\r\n" + body));
    std::string reply;
    while (const std::size_t count = stream.Read(block)) reply += AsText({block.data(), count});
    EXPECT_TRUE(reply.ends_with("\r\n\r\n" + body));
}

TEST_F(StreamTest, RefusesAnUnknownRootOrAnotherNameUnlessToldNotToCare) {
    EXPECT_THROW(Connect("localhost", {}), TlsError);
    EXPECT_THROW(Connect("elsewhere.test", {{Root()}}), TlsError);
    // The address leads to the right server, yet the certificate names only localhost.
    EXPECT_THROW(Connect("127.0.0.1", {{Root()}}), TlsError);
    EXPECT_NO_THROW(Connect("elsewhere.test", {.ignoreCertificateErrors = true}));
}

TEST_F(StreamTest, AWaitEndsByTimeOutOrCancelling) {
    std::stop_source source;
    TcpStream stream("127.0.0.1", port, {.receiveTimeout = 30ms, .stop = source.get_token()});
    // A bare TCP client sends no TLS greeting, so the server has nothing to answer and the read
    // runs into its 30 ms limit.
    EXPECT_THROW(stream.Read(block), NetTimeout);
    source.request_stop();
    EXPECT_THROW(stream.Write(block), NetError);
}

}  // namespace
}  // namespace gorath
