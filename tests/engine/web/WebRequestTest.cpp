/*
 * Runs web requests against an HTTP server inside the test process and checks that redirects are
 * followed, that failures leave an error text and that data addresses are answered without
 * waiting. The fixture registers its routes, binds a port and waits for the listener thread, so a
 * test body can use origin at once.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace gorath {
namespace {

class WebRequestTest : public testing::Test {
protected:
    WebRequestTest() {
        server.Get("/a/page", [](const auto& request, auto& response) {
            response.set_content(request.get_param_value("q"), "text/plain");
        });
        // The target is relative, so it must be resolved against "/a/" to reach "/a/page", which
        // echoes q as the body.
        server.Get("/a/moved",
                   [](const auto&, auto& response) { response.set_redirect("page?q=found"); });
        // Leads back to itself, so a client has to give up at some point.
        server.Get("/circle",
                   [](const auto&, auto& response) { response.set_redirect("/circle"); });
        // Announces 100 bytes and breaks off before sending any, so the answer starts well and
        // then fails.
        server.Get("/short", [](const auto&, auto& response) {
            response.set_content_provider(
                100, "text/plain",
                [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        });
        // Binding comes before the thread starts, because the port chosen by the system is needed
        // for origin.
        origin = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Makes listen_after_bind return. The listener joins its thread when it is destroyed, and
    // would wait forever if the server still ran.
    ~WebRequestTest() override { server.stop(); }

    static WebRequest Finished(const std::string& url) {
        WebRequest request(url);
        while (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request;
    }

    httplib::Server server;
    std::string origin;
    std::jthread listener;
};

TEST_F(WebRequestTest, FollowsARedirectToTheBody) {
    const WebRequest request = Finished(origin + "/a/moved");
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.text(), "found");
}

TEST_F(WebRequestTest, EveryFailureIsAnError) {
    for (const std::string& url : std::vector<std::string>{
             origin + "/missing", origin + "/circle", origin + "/short", "http://127.0.0.1:1/",
             "ftp://127.0.0.1/", "nonsense", "data:;base64,*"}) {
        EXPECT_NE(Finished(url).error(), "") << url;
    }
}

TEST(WebRequest, DataAddressesAreAnsweredAtOnce) {
    EXPECT_EQ(WebRequest("data:,a%20b").text(), "a b");
    EXPECT_EQ(WebRequest("data:text/plain;base64,b2s=").text(), "ok");
}

}  // namespace
}  // namespace gorath
