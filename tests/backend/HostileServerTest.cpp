/*
 * Plays raw bytes over loopback sockets to the HTTP client and checks how each request ends. A
 * `RawServer` accepts connections one at a time on its own thread and hands each to a script,
 * which hears request heads and says its bytes through a `Peer`. The fixture's `Send` drives a
 * request to its end and returns it, so a test reads the state, status message or body from the
 * result. A server has to live until its sends are over, because its destructor shuts the listener
 * and joins the thread.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/codec/Gzip.h"
#include "support/game/HttpTest.h"

namespace gorath {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// One accepted connection of a `RawServer`.
struct Peer {
    /// Waits for a request's head; empty when the client closes first.
    std::string Hear() const {
        std::string head;
        // Reads a byte at a time so that nothing past the blank line is consumed; a body or a
        // second request stays in the socket. If the client closes midway, the part read so far is
        // returned.
        for (char c = 0; !head.ends_with("\r\n\r\n") && recv(socket, &c, 1, 0) == 1;) head += c;
        return head;
    }

    bool Say(std::string_view text) const {
        // MSG_NOSIGNAL makes sending on a closed connection return -1 instead of raising SIGPIPE,
        // which would end the test process.
        return send(socket, text.data(), text.size(), MSG_NOSIGNAL) >= 0;
    }

    int socket;
};

/// A socket that plays a script to each connection in turn, and then closes it.
class RawServer {
public:
    explicit RawServer(Action<Peer> script) {
        // Port 0 asks the system for any free port, and `getsockname` reads back the one it chose.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 8);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        uri = Uri(Format("http://127.0.0.1:{0}/", ntohs(address.sin_port)));
        thread = std::thread([this, script] {
            // The connection is closed in the loop's step, once the script has returned, so later
            // connections wait in the backlog until then. A failing `accept` ends the loop, which
            // is how the destructor stops the thread.
            for (int socket = 0; (socket = accept(listener, nullptr, nullptr)) >= 0; close(socket))
                script({socket});
        });
    }

    /// Answers every request with the same bytes.
    explicit RawServer(std::string reply)
        : RawServer([reply](Peer peer) {
              peer.Hear();
              peer.Say(reply);
          }) {}

    ~RawServer() {
        // The order matters. A script may be blocked in `Hear` on a connection the client keeps
        // open, and shutting the listener wakes just `accept`, so without this first step the join
        // could hang.
        WebClient::CloseIdleConnections();
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    Uri uri;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

class HostileServer : public HttpTest {
protected:
    /// Also holds the send to calling back exactly once.
    RequestPtr Send(const Uri& uri, const Action<Request&>& prepare = {},
                    const char* method = "GET") {
        const RequestPtr request = HTTPFactory::CreateRequest(method, uri);
        if (prepare) prepare(*request);
        int callbacks = 0;
        Finish(WebClient::SendRequestAsync(request, [&](const RequestPtr&, bool) { ++callbacks; }));
        // Stepping on after the request has finished gives a second callback the chance to show up
        // in the count.
        Step(2);
        EXPECT_EQ(callbacks, 1);
        return request;
    }

    const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
};

TEST_F(HostileServer, AReplyCutAtAnyByteIsAnError) {
    const std::string chunked =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\no\r\n1\r\nk\r\n0\r\nA: "
        "b\r\n\r\n";
    for (const std::string& reply : {ok, chunked}) {
        // `ok` is 40 bytes long, so lengths 0 to 39 must fail; at 39 the head is whole but one of
        // the two promised body bytes has not come. The chunked reply stays unfinished even after
        // its zero chunk, until the blank line that follows the trailer `A: b`.
        for (std::size_t length = 0; length < reply.size(); ++length) {
            EXPECT_EQ(Send(RawServer(reply.substr(0, length)).uri)->state(), RequestState::Error)
                << length;
        }
        EXPECT_EQ(Send(RawServer(reply).uri)->response()->ToString(), "ok");
    }
}

TEST_F(HostileServer, NonsenseEndsInItsOwnError) {
    const std::string head = "HTTP/1.1 200 OK\r\n";
    // Each reply breaks one rule, and the text beside it shows which check has to catch it.
    // Sixteen f digits make 2^64 - 1, the largest 64-bit value, so adding to such a chunk size
    // would wrap round to a small number. The 301 is refused because it names no Location.
    const std::pair<std::string, const char*> cases[] = {
        {"hello\r\n\r\n", "Bad Status Code in response"},
        {head + "no colon\r\n\r\n", "Invalid header in response"},
        {head + "Content-Length: 9000000000000\r\n\r\n", "too large"},
        {head + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\n", "too large"},
        {head + "A: " + std::string(100'000, 'a'), "too long"},
        {head + "Content-MD5: AAAA\r\nContent-Length: 1\r\n\r\nx", "digest mismatch"},
        {head + "Content-Encoding: gzip\r\nContent-Length: 1\r\n\r\nx", "FormatError"},
        {"HTTP/1.1 301 Moved\r\n\r\n", "FormatError"},
    };
    for (const auto& [reply, error] : cases) {
        // Ignoring is turned off so that the digest in the Content-MD5 case is compared.
        const auto request =
            Send(RawServer(reply).uri, [](Request& r) { r.WithIgnoreContentMD5(false); });
        EXPECT_THAT(request->statusMessage(), HasSubstr(error));
    }
}

TEST_F(HostileServer, OddButLawfulRepliesAreRead) {
    // These replies promise five bytes and send none, yet count as complete: 100, 204 and 304 have
    // no body, nor has an answer to HEAD, whatever the length says. The expected message ends
    // after the colon and space because no reason phrase is sent.
    for (const auto& [status, method] :
         {std::pair(100, "GET"), {204, "GET"}, {304, "GET"}, {200, "HEAD"}}) {
        const RawServer server(Format("HTTP/1.1 {0}\r\nContent-Length: 5\r\n\r\n", status));
        EXPECT_EQ(Send(server.uri, {}, method)->statusMessage(), Format("{0}: ", status));
    }
    // Each chunk is a whole gzip stream, so the body is two streams end to end. A reader that
    // stopped after the first would give "la".
    const std::string packed(AsText(Gzip::Compress(AsBytes("la"))));
    const std::string chunk = Format("{0:X}\r\n{1}\r\n", packed.size(), packed);
    const RawServer server(
        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk +
        chunk + "0\r\n\r\n");
    EXPECT_EQ(Send(server.uri)->response()->ToString(), "lala");
}

TEST_F(HostileServer, SilenceAndDrippingTimeOutAndStayThatWay) {
    // The first script reads and never answers; the second sends a byte every 10 ms, so a limit
    // that started anew with each byte would never be reached. Both end once the client has
    // closed, which lets the server's thread be joined.
    const Action<Peer> scripts[] = {
        [](Peer peer) {
            while (!peer.Hear().empty()) {
            }
        },
        [](Peer peer) {
            while (peer.Say("H")) std::this_thread::sleep_for(10ms);
        },
    };
    for (const auto& script : scripts) {
        const auto request = Send(RawServer(script).uri, [](Request& r) { r.WithTimeout(0.1f); });
        EXPECT_EQ(request->statusMessage(), "TimedOut");
    }
}

TEST_F(HostileServer, HangingUpDuringAnUploadEndsOnlyTheRequest) {
    const RawServer server([](Peer peer) {
        // Closed with data unread, the connection is reset, and sending on it fails at once.
        const linger abrupt{1, 0};
        // Lingering for zero seconds is what turns the close into a reset.
        setsockopt(peer.socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        peer.Hear();
    });
    // 16 MiB is far more than socket buffers usually hold, so the client is still writing when the
    // reset comes. An unguarded write would then raise SIGPIPE and end the process, not just the
    // request.
    const auto request = Send(
        server.uri, [](Request& r) { r.WithContent(Bytes(16 << 20, 'x'), "text/plain"); }, "POST");
    EXPECT_EQ(request->state(), RequestState::Error);
}

// Uses a `World` of its own in an inner block, so that the test decides when the world ends.
// `silent` is declared outside the block and still holds its connection open at that moment.
TEST(BlockedFetch, HoldsUpNeitherOthersNorQuitting) {
    const RawServer silent([](Peer peer) {
        while (!peer.Hear().empty()) {
        }
    });
    const RequestPtr blocked = HTTPFactory::CreateGet(silent.uri);
    {
        const World world;
        blocked->FetchResponseAsync();
        EXPECT_THROW(blocked->FetchResponse(), std::logic_error);
        const RawServer prompt(std::string("HTTP/1.1 204\r\n\r\n"));
        const RequestPtr other = HTTPFactory::CreateGet(prompt.uri);
        // Nothing steps the world in the loop below, so `other` has to finish in the background
        // while `blocked` is still waiting.
        other->FetchResponseAsync();
        while (!other->isFinished()) std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(blocked->state(), RequestState::Canceled);
}

TEST_F(HostileServer, ARequestIsRepeatedOnlyWhileNothingHasBeenAnswered) {
    for (const std::string secondReply : {"", "HTTP/1.1 2"}) {
        std::atomic<int> heard = 0;
        const RawServer server([&](Peer peer) {
            for (const std::string& reply : {ok, secondReply}) {
                if (!peer.Hear().empty()) ++heard;
                peer.Say(reply);
            }
        });
        Send(server.uri, {}, "POST");
        // With an empty second reply, the first connection hears both POSTs and closes without
        // answering the second, which is repeated on a new connection and succeeds: three heads
        // heard. With "HTTP/1.1 2" an answer has begun, so the POST fails without a repeat: two
        // heads.
        EXPECT_EQ(Send(server.uri, {}, "POST")->isSuccessful(), secondReply.empty());
        EXPECT_EQ(heard, secondReply.empty() ? 3 : 2);
    }
}

TEST_F(HostileServer, WhatFollowsAnOpenEndedReplyDoesNotAnswerTheNextRequest) {
    for (const char* head : {"HTTP/1.1 200 OK\r\n\r\n", "HTTP/1.1 100 Continue\r\n\r\n"}) {
        const RawServer server([&](Peer peer) {
            // The first reply gives no length. If the client reused that connection for the POST,
            // the second `Hear` would receive it and the late text would come back as its answer;
            // on a new connection the POST gets `ok`.
            peer.Say(peer.Hear().starts_with("GET") ? head : ok);
            if (!peer.Hear().empty()) peer.Say("the rest, late\r\n");
        });
        Send(server.uri);
        EXPECT_EQ(Send(server.uri, {}, "POST")->statusMessage(), "200: OK") << head;
    }
}

TEST_F(HostileServer, TheHeadIsWrittenExactlyAndTakesNoLineBreaks) {
    // Filled on the server's thread and read without a lock, so the server lives in an inner block
    // and is joined before the check.
    std::vector<std::string> heads;
    {
        const RawServer server([&](Peer peer) {
            heads.push_back(peer.Hear());
            peer.Say(ok);
        });
        const auto injected =
            Send(server.uri, [](Request& r) { r.WithHeader("A", "b\r\nEvil: 1"); });
        EXPECT_THAT(injected->statusMessage(), HasSubstr("HTTPException"));
        Send(
            server.uri, [](Request& r) { r.WithKeepAlive(0.001f).WithHeader("x-name", " é "); },
            "post");
    }
    // One element proves that the header with a line break never reached the server, not even as a
    // bare connection. The other request shows its method and header name recased, the value
    // trimmed and its é replaced by a question mark.
    EXPECT_THAT(heads,
                testing::ElementsAre("POST / HTTP/1.1\r\nAccept-Encoding:gzip\r\nHost:127.0.0.1\r\n"
                                     "Connection:close\r\nX-Name:?\r\nContent-Length: 0\r\n\r\n"));
}

TEST_F(HostileServer, AnAddressGivenAsTextIsParsedOrRefused) {
    const RawServer server(ok);
    const RequestPtr request =
        HTTPFactory::CreateRequest("post", server.uri.ToString() + "a?b=1", Bytes(2));
    // The server's address ends in a slash, so adding "a?b=1" gives this path. This request is
    // only inspected; the next send uses its parsed address.
    EXPECT_EQ(request->uri().pathAndQuery(), "/a?b=1");
    EXPECT_NE(request->headers["Date"], "");
    EXPECT_EQ(Send(request->uri(), {}, "POST")->statusMessage(), "200: OK");
    EXPECT_THROW(HTTPFactory::CreateRequest("GET", "no/scheme"), FormatError);
}

}  // namespace
}  // namespace gorath
