/*
 * Times a small GET over loopback through WebClient and through a bare libcurl handle, so that the
 * client's own cost shows as the difference. Each benchmark starts its own SmallServer and sends
 * one request after another.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include "backend/http/WebClient.h"
#include "tests/support/LoopbackServer.h"

namespace gorath {
namespace {

/// The same small reply for our client and for the yardstick.
struct SmallServer : LoopbackServer {
    SmallServer() {
        (*this)->Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(200, 'x'), "application/octet-stream");
        });
        // Started only once the handler is in place, so no request can find the route missing.
        Start();
    }
};

void HttpKeepAlive(benchmark::State& state) {
    const SmallServer server;
    const Uri uri = server.uri();
    for (auto _ : state) {
        const RequestPtr request = HTTPFactory::CreateGet(uri);
        if (!WebClient::SendRequest(*request, false).isSuccessful()) state.SkipWithError("failed");
    }
    // Drops the connections kept open for reuse before the server they lead to is destroyed.
    WebClient::CloseIdleConnections();
}
BENCHMARK(HttpKeepAlive)->Name("Http/KeepAlive")->UseRealTime()->Unit(benchmark::kMicrosecond);

// libcurl passes an element size of 1, so count is the number of bytes. Returning any other number
// would make it abort the transfer.
std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

void HttpLibcurl(benchmark::State& state) {
    const SmallServer server;
    // One handle serves the whole loop, because libcurl keeps its connection open between
    // transfers on the same handle.
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, server.uri().ToString().c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        body.clear();
        if (curl_easy_perform(curl.get()) != CURLE_OK) state.SkipWithError("failed");
    }
}
BENCHMARK(HttpLibcurl)->Name("Http/Libcurl")->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gorath
