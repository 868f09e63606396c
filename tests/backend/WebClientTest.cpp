/*
 * Runs the web client against loopback servers, plain and with TLS, to check connection reuse,
 * redirects, certificates, back-off and the cache. `Send` drives a request to its end and notes in
 * `wasFromCache` whether the cache answered, while `Get` adds an `Authorization` header that shows
 * where a token travels. Idle connections and back-off times outlive a single request, so tests
 * clear them where they could disturb what follows. `CacheTest` builds on this with an entry that
 * is cached before its tests begin.
 */
#include <gmock/gmock.h>

#include <set>

#include "backend/http/internal/Hosts.h"
#include "foundation/storage/FileUtil.h"
#include "platform/device/DeviceUtility.h"
#include "support/game/HttpTest.h"

namespace gorath {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using In = const httplib::Request&;
using Out = httplib::Response&;

class WebClientTest : public HttpTest {
protected:
    // Back-off is kept by host name, not by fixture, so without this a test that provokes errors
    // could hold up requests of the next one.
    ~WebClientTest() override { http::Hosts::DontBackOff("127.0.0.1"); }

    RequestPtr Send(RequestPtr request, bool useCacheOnError = false) {
        const auto note = [this](const RequestPtr&, bool cached) { wasFromCache = cached; };
        Finish(WebClient::SendRequestAsync(request, note, true, useCacheOnError));
        return request;
    }

    RequestPtr Get(const Uri& uri) {
        RequestPtr request = HTTPFactory::CreateGet(uri);
        // The servers echo this header in their bodies, so a test can tell whether it was passed
        // on.
        request->WithHeader("Authorization", "secret");
        return Send(request);
    }

    // Overwritten by each `Send`, so it has to be checked before the next one.
    bool wasFromCache = false;
};

TEST_F(WebClientTest, ReadsPlainChunkedAndPackedBodiesOverOneConnectionWithAndWithoutTls) {
    std::string text;
    // Gives 255,374 bytes, so the chunked route needs six pieces: five of 50,000 and one of 5,374.
    // The largest square, 29,999 squared, still fits an int.
    for (int i = 0; i < 30'000; ++i) text += std::to_string(i * i);
    const auto note = [](In in, Out out) {
        // The client's port tells connections apart: the same port means the same connection.
        out.set_header("Port", std::to_string(in.remote_port));
        out.set_header("Q", in.get_param_value("q"));
    };
    const TestCertificate certificate("localhost");
    // The certificate has to be among the carried roots before the client connects to `secure`.
    const ContentFiles::Overlay root("trusted_roots/a.der", std::string(AsText(certificate.Der())));
    VexloWebClient::InitAutomatically("gorath");
    LoopbackServer secure(certificate);

    for (LoopbackServer* each : {&server, &secure}) {
        (*each)->Get("/whole", [&](In in, Out out) {
            note(in, out);
            out.set_content(text, "text/plain");
        });
        (*each)->Get("/chunks", [&](In in, Out out) {
            note(in, out);
            out.set_chunked_content_provider(
                "text/plain", [&](std::size_t at, httplib::DataSink& sink) {
                    sink.write(text.data() + at, std::min<std::size_t>(50'000, text.size() - at));
                    // Tested against the end of this piece, so `done` comes together with the last
                    // bytes and no empty piece follows.
                    if (at + 50'000 >= text.size()) sink.done();
                    return true;
                });
        });
        (*each)->set_keep_alive_timeout(30);
        each->Start();

        std::set<std::string> ports;
        for (const bool isPacked : {true, false}) {
            for (const char* path : {"/whole", "/chunks"}) {
                const RequestPtr request = WebClient::CreateGet(each->uri(path), {{"q", "x y&"}});
                request->SetAcceptGzip(isPacked);
                EXPECT_TRUE(Send(request)->response()->ToString() == text) << path;
                const Headers& headers = request->response()->headers;
                // The header still says gzip although the body has been unpacked, which proves
                // that packing was really used.
                EXPECT_EQ(headers["Content-Encoding"], isPacked ? "gzip" : "");
                EXPECT_EQ(headers["Q"], "x y&");
                ports.insert(headers["Port"]);
            }
        }
        // Four requests per server, packed and plain, whole and chunked, must share one
        // connection. A body not read to its exact end would spoil it for the next request.
        EXPECT_EQ(ports.size(), 1u) << each->uri().ToString();
    }
    // Closes the connections while both servers still exist, so neither is left holding one for
    // its 30 seconds.
    WebClient::CloseIdleConnections();
}

TEST_F(WebClientTest, ReusesAConnectionOnlyInTimeAndForTheSameSettings) {
    server->Get("/", [](In in, Out out) { out.body = std::to_string(in.remote_port); });
    server->set_keep_alive_timeout(30);
    server.Start();
    const auto portUsed = [&](float timeout, float keepAlive) {
        const RequestPtr request = HTTPFactory::CreateGet(server.uri());
        request->WithTimeout(timeout).WithKeepAlive(keepAlive);
        return WebClient::SendRequest(*request).response()->ToString();
    };
    const std::string first = portUsed(0, 30);
    // Another timeout is another setting, so the first connection is left alone and a new one
    // opened.
    EXPECT_NE(portUsed(20, 30), first);
    // Reuses the first connection but leaves it only 10 ms of further life. After the sleep of 20
    // ms it is too old, and the last request needs a new one.
    EXPECT_EQ(portUsed(0, 0.01f), first);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(portUsed(0, 30), first);
}

TEST_F(WebClientTest, AnAnswerToASignedRequestIsNeitherKeptNorGivenToAnotherCaller) {
    server->Get("/", [](In in, Out out) {
        out.set_header("ETag", "v1");
        // With an `ETag` and an expiry far ahead the answer could well be cached, so it is the
        // `Authorization` header that must prevent it.
        out.set_header("Expires", "Fri, 01 Jan 2100 00:00:00 GMT");
        out.body = "token:" + in.get_header_value("Authorization");
    });
    server.Start();
    const auto kept = [] {
        const std::filesystem::directory_iterator files(WebClient::cachePath());
        return std::distance(begin(files), end(files));
    };
    EXPECT_EQ(Get(server.uri())->response()->ToString(), "token:secret");
    EXPECT_EQ(kept(), 0);
    EXPECT_EQ(Get(server.uri())->response()->ToString(), "token:secret");
    EXPECT_FALSE(wasFromCache);

    // An entry that an earlier version kept goes with the next signed request for it.
    Send(HTTPFactory::CreateGet(server.uri()));
    // One entry makes two files, its contents and its metadata.
    EXPECT_EQ(kept(), 2);
    // The unsigned entry is still fresh, yet it may not answer a signed request, and both its
    // files must go.
    Get(server.uri());
    EXPECT_FALSE(wasFromCache);
    EXPECT_EQ(kept(), 0);
    // Three signed requests and one unsigned: every one reached the server.
    EXPECT_EQ(TakeRequests().size(), 4u);
}

TEST_F(WebClientTest, FollowsEightRedirectsAndKeepsTheTokenAtHome) {
    LoopbackServer stranger;
    stranger->Get("/",
                  [](In in, Out out) { out.body = "got:" + in.get_header_value("Authorization"); });
    stranger.Start();
    server->Get(R"(/hops/(\d+))", [&](In in, Out out) {
        const int left = std::stoi(in.matches[1]);
        out.body = "got:" + in.get_header_value("Authorization");
        if (left > 0)
            out.set_redirect(server.uri("/hops/" + std::to_string(left - 1)).ToString(), 307);
    });
    server->Get("/away", [&](In, Out out) { out.set_redirect(stranger.uri().ToString(), 302); });
    server->Get("/other", [&](In, Out out) { out.set_redirect(stranger.uri().ToString(), 303); });
    server.Start();

    // `/hops/8` redirects eight times and ends at `/hops/0` with the token still attached, as it
    // never left the server. `/hops/9` would need a ninth.
    EXPECT_EQ(Get(server.uri("/hops/8"))->response()->ToString(), "got:secret");
    EXPECT_EQ(Get(server.uri("/hops/9"))->statusMessage(), "HTTPException: Too many redirects");
    // A 303 is not followed but handed back as the answer, unlike the 302 below.
    EXPECT_EQ(Get(server.uri("/other"))->statusMessage(), "303: See Other");
    const RequestPtr away = Get(server.uri("/away"));
    // The other server is reached but sees no token, and the request's address becomes the one
    // that answered.
    EXPECT_EQ(away->response()->ToString(), "got:");
    EXPECT_EQ(away->uri(), stranger.uri());
    WebClient::CloseIdleConnections();
}

TEST_F(WebClientTest, TrustsOnlyAValidCarriedCertificateForTheRightHost) {
    struct Case {
        TestCertificate certificate;
        bool isCarried;
        const char* outcome;
    };
    // Only the first row may succeed. Each of the others differs from it in one point: not
    // carried, made with -60, or issued for another host.
    const Case cases[] = {
        {TestCertificate("localhost"), true, "200: OK"},
        {TestCertificate("localhost"), false, "HTTPSecurityException"},
        {TestCertificate("localhost", -60), true, "HTTPSecurityException"},
        {TestCertificate("elsewhere.test"), true, "HTTPSecurityException"},
    };
    for (const auto& [certificate, isCarried, outcome] : cases) {
        // The overlay is made in either case, but outside the folder of trusted roots when the
        // certificate is not to be carried.
        const ContentFiles::Overlay root(isCarried ? "trusted_roots/a.der" : "elsewhere/a.der",
                                         std::string(AsText(certificate.Der())));
        VexloWebClient::InitAutomatically("gorath");
        LoopbackServer secure(certificate);
        secure->Get("/", [](In, Out) {});
        // Leads from TLS to plain HTTP, which is refused even in the row with the trusted
        // certificate. In the other rows the connection itself already fails.
        secure->Get("/down", [](In, Out out) { out.set_redirect("http://127.0.0.1:1/"); });
        secure.Start();
        EXPECT_THAT(Get(secure.uri())->statusMessage(), StartsWith(outcome));
        EXPECT_THAT(Get(secure.uri("/down"))->statusMessage(), StartsWith("HTTPSecurityException"));
        // Keeps a connection made under this row's certificate from lasting into the next row.
        WebClient::CloseIdleConnections();
    }
}

TEST_F(WebClientTest, BacksOffAsToldOrByDoubling) {
    server->Get("/broken", [](In, Out out) { out.status = 500; });
    server->Get("/busy", [](In, Out out) {
        out.status = 503;
        out.set_header("Retry-After", "300");
    });
    server.Start();
    Get(server.uri("/broken"));
    Get(server.uri("/busy"));
    // The 503 asked for 300 seconds, so this request fails without being sent and the server has
    // seen just two. The 500 before it did not yet hold up `/busy`.
    EXPECT_THAT(Get(server.uri())->statusMessage(),
                StartsWith("HTTPBackOffException: 127.0.0.1 is busy"));
    EXPECT_EQ(TakeRequests().size(), 2u);

    // Clears what the 503 left behind, so that the doubling starts afresh.
    http::Hosts::DontBackOff("127.0.0.1");
    const RequestPtr request = HTTPFactory::CreateGet(server.uri());
    request->WithMinBackOffTime(100).WithMaxBackOffTime(300);
    // The first error gives the minimum of 100, the second doubles it to 200, and the third would
    // give 400 but is capped at 300.
    for (const double seconds : {100, 200, 300, 300}) {
        request->UpdateBackOffError();
        EXPECT_NEAR(http::Hosts::GetBackOffSeconds("127.0.0.1"), seconds, 10);
    }
    // A 404 shows that the host is answering, so it lifts the back-off of 300 seconds set just
    // before.
    request->UpdateBackOff({.status = 404});
    EXPECT_NO_THROW(request->CheckBackOff());
}

TEST_F(WebClientTest, AddsQueryParametersToAnAddressGivenEitherWay) {
    const Uri uri("http://host/p?a=1");
    EXPECT_EQ(WebClient::AddQueryParametersToUri(uri, {}), uri);
    // Parameters are joined with & after an existing query and directly after a bare question
    // mark. A space becomes %20.
    EXPECT_EQ(WebClient::AddQueryParametersToUri("http://host/p?a=1", {{"b", "x y"}}).query(),
              "?a=1&b=x%20y");
    EXPECT_EQ(
        WebClient::AddQueryParametersToUri("http://host/p?", {{"b", "1"}, {"c", "2"}}).query(),
        "?b=1&c=2");
    // The text is parsed even when there are no parameters to add, so an address without a scheme
    // is still refused.
    EXPECT_THROW(WebClient::AddQueryParametersToUri("p?a=1", {}), FormatError);
}

TEST_F(WebClientTest, ClearingTheCacheNeverMakesItsFolder) {
    // Put together by hand because `cachePath()` creates the folder, as the last lines show, and
    // would spoil the checks before it.
    const std::filesystem::path folder =
        std::filesystem::path(DeviceUtility::GetCachePath()) / "webclientcache";
    ASSERT_FALSE(exists(folder));
    WebClient::ClearCache(WebClient::ClearCacheFlags::All);
    WebClient::ClearCache(WebClient::ClearCacheFlags::Old);
    EXPECT_FALSE(exists(folder));
    EXPECT_EQ(WebClient::cachePath(), folder);
    EXPECT_TRUE(is_directory(folder));
}

// The constructor sends one request, so each test starts with a cached entry, the paths of its two
// files and one request already counted by the server.
class CacheTest : public WebClientTest {
protected:
    CacheTest() {
        server->Get("/", [this](In in, Out out) {
            out.set_header("ETag", "v1");
            out.set_header("Vary", "Accept-Language");
            // Off during the constructor's request, so the first entry carries no expiry and must
            // be revalidated before use. The `Headers` object serves to write the time in header
            // form.
            if (grantsAnHour)
                out.set_header("Expires", Headers().Set("E", DateTime::UtcNow().AddHours(1))["E"]);
            // Being down wins over everything else; otherwise a matching `ETag` gets a 304 without
            // a body, and any other request the full contents.
            out.status = isDown ? 500 : in.get_header_value("If-None-Match") == "v1" ? 304 : 200;
            if (out.status == 200) out.body = "contents";
        });
        server.Start();
        Send(HTTPFactory::CreateGet(server.uri()));
        // The entry's two files may be listed in either order; the one with an extension is the
        // metadata.
        for (const std::filesystem::path& file :
             std::filesystem::directory_iterator(WebClient::cachePath())) {
            (file.has_extension() ? metadataFile : contentsFile) = file;
        }
    }

    std::atomic<bool> grantsAnHour = false;
    std::atomic<bool> isDown = false;
    std::filesystem::path metadataFile;
    std::filesystem::path contentsFile;
};

TEST_F(CacheTest, RevalidatesThenAnswersAlone) {
    grantsAnHour = true;
    // The first round sends the `ETag` and gets a 304 that also grants an hour, so the second
    // needs no request. With the constructor's that makes two.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Send(HTTPFactory::CreateGet(server.uri()))->response()->ToString(), "contents");
        EXPECT_TRUE(wasFromCache);
    }
    EXPECT_EQ(TakeRequests().size(), 2u);
    bool isAnswered = false;
    // Nothing steps the world after this call, so the flag is set only if the callback runs inside
    // it.
    WebClient::SendRequestAsync(HTTPFactory::CreateGet(server.uri()),
                                [&](const RequestPtr&, bool cached) { isAnswered = cached; });
    EXPECT_TRUE(isAnswered) << "a fresh entry answers before the send returns";

    // The entry has most of its hour left, so clearing the expired ones must spare it.
    WebClient::ClearCache(WebClient::ClearCacheFlags::Expired);
    EXPECT_TRUE(exists(contentsFile));
    const RequestPtr german = HTTPFactory::CreateGet(server.uri());
    // The server varies by this header, so the entry stored without it does not fit, fresh as it
    // is.
    german->WithHeader("Accept-Language", "de");
    Send(german);
    EXPECT_FALSE(wasFromCache);
    // With -5 days even an entry written a moment ago counts as old.
    WebClient::ClearCache(WebClient::ClearCacheFlags::Old, -5);
    EXPECT_FALSE(exists(contentsFile));
}

TEST_F(CacheTest, StandsInForAFailureOnlyWhenAsked) {
    isDown = true;
    // The entry exists, but without the flag the 500 is reported as it is.
    EXPECT_FALSE(Send(HTTPFactory::CreateGet(server.uri()))->isSuccessful());
    EXPECT_EQ(Send(HTTPFactory::CreateGet(server.uri()), true)->response()->ToString(), "contents");
}

TEST_F(CacheTest, TheFolderAndItsFilesAreTheUsersAlone) {
    using std::filesystem::perms;
    const auto mode = [](const std::filesystem::path& path) {
        return status(path).permissions() & perms::all;
    };
    const perms privateFile = perms::owner_read | perms::owner_write;
    EXPECT_EQ(mode(WebClient::cachePath()), perms::owner_all);
    EXPECT_EQ(mode(contentsFile), privateFile);
    EXPECT_EQ(mode(metadataFile), privateFile);

    // As an earlier version left them.
    permissions(WebClient::cachePath(), perms::owner_all | perms::group_read | perms::group_exec |
                                            perms::others_read | perms::others_exec);
    permissions(contentsFile, privateFile | perms::group_read | perms::others_read);
    // An ordinary revalidation must be enough to narrow the folder and the file again.
    Send(HTTPFactory::CreateGet(server.uri()));
    EXPECT_EQ(mode(WebClient::cachePath()), perms::owner_all);
    EXPECT_EQ(mode(contentsFile), privateFile);
}

TEST_F(CacheTest, FilesThatCannotBeReadOrWrittenCostOnlyTheCache) {
    remove(contentsFile);
    // A folder that is not empty now stands where the contents file was, so it can be neither read
    // as a file nor simply replaced. The metadata still knows the `ETag`, but a 304 would bring no
    // body, so the client has to obtain a full answer.
    create_directories(contentsFile / "in the way");
    EXPECT_EQ(Send(HTTPFactory::CreateGet(server.uri()))->response()->ToString(), "contents");
    EXPECT_FALSE(wasFromCache);
}

}  // namespace
}  // namespace gorath
