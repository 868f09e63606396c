// Making, configuring and describing requests.

#include "backend/http/Request.h"
#include "backend/http/WebClient.h"

namespace gorath {

RequestPtr HTTPFactory::CreateRequest(std::string_view method, Uri uri) {
    // Requests must be owned by a shared_ptr, because FetchResponseAsync and SendAsync call
    // shared_from_this.
    return std::make_shared<Request>(method, std::move(uri));
}

RequestPtr HTTPFactory::CreateRequest(std::string_view method, Uri uri, Bytes bytes) {
    RequestPtr request = CreateRequest(method, std::move(uri));
    // Goes through the setter, so "Date" tells when the body was set, not when the request is
    // sent.
    request->SetBytes(std::move(bytes));
    return request;
}

RequestPtr HTTPFactory::CreateRequest(std::string_view method, std::string_view uri) {
    return CreateRequest(method, Uri(uri));
}

RequestPtr HTTPFactory::CreateRequest(std::string_view method, std::string_view uri, Bytes bytes) {
    return CreateRequest(method, Uri(uri), std::move(bytes));
}

RequestPtr HTTPFactory::CreateGet(Uri uri) {
    return CreateRequest("GET", std::move(uri));
}

RequestPtr HTTPFactory::CreatePost(Uri uri) {
    return CreateRequest("POST", std::move(uri));
}

RequestPtr HTTPFactory::CreatePut(Uri uri) {
    return CreateRequest("PUT", std::move(uri));
}

RequestPtr HTTPFactory::CreateDelete(Uri uri) {
    return CreateRequest("DELETE", std::move(uri));
}

// The With methods return a plain reference for chaining, which owns nothing, so the caller must
// keep its RequestPtr. Call them before a fetch: the fetch works on a copy taken at its start, and
// a later change would not reach it.
Request& Request::WithTimeout(float seconds) {
    timeout = seconds;
    return *this;
}

Request& Request::WithKeepAlive(float seconds) {
    // The setter keeps the "Connection" header in step with the number; writing the number alone
    // would leave the header stale.
    SetKeepAlive(seconds);
    return *this;
}

Request& Request::WithMinBackOffTime(float seconds) {
    // Has no effect on its own: UpdateBackOffError does nothing while maxBackOffTime is 0, its
    // default.
    minBackOffTime = seconds;
    return *this;
}

Request& Request::WithMaxBackOffTime(float seconds) {
    maxBackOffTime = seconds;
    return *this;
}

Request& Request::WithIgnoreCertificateErrors(bool ignore) {
    ignoreCertificateErrors = ignore;
    return *this;
}

Request& Request::WithIgnoreContentMD5(bool ignore) {
    ignoreContentMD5 = ignore;
    return *this;
}

Request& Request::WithSimulatedRequestLatency(float seconds) {
    simulatedRequestLatency = seconds;
    return *this;
}

Request& Request::WithSimulatedRequestResults(std::vector<SimulatedRequestResult> results) {
    simulatedRequestResults = std::move(results);
    return *this;
}

Request& Request::WithHeader(std::string_view key, std::string_view value) {
    headers.Set(key, value);
    return *this;
}

Request& Request::WithHeaders(const Headers::Pairs& map) {
    headers.SetAll(map);
    return *this;
}

Request& Request::WithContent(Bytes content, std::string_view contentType) {
    SetBytes(std::move(content));
    // An empty type leaves a "Content-Type" set earlier as it was, rather than clearing it.
    return contentType.empty() ? *this : WithHeader("Content-Type", contentType);
}

// Text always goes as UTF-8, the one encoding that this library's servers are sent.
Request& Request::WithContent(std::string_view text, std::string_view contentType) {
    return WithContent(ToBytes(text), contentType);
}

Request& Request::Send(bool enableCache, bool useCacheOnError) {
    return WebClient::SendRequest(*this, enableCache, useCacheOnError);
}

TaskHandle Request::SendAsync(Action<const std::shared_ptr<Request>&, bool> onComplete,
                              bool enableCache, bool useCacheOnError) {
    // Raises std::bad_weak_ptr for a request that no shared_ptr owns, such as one on the stack.
    return WebClient::SendRequestAsync(shared_from_this(), std::move(onComplete), enableCache,
                                       useCacheOnError);
}

std::string Request::CreateDump(int options) const {
    using namespace RequestDumpOption;
    // Masks a copy, so the request itself still sends the real header.
    Headers shown = headers;
    if (shown.Contains("Authorization")) shown.Set("Authorization", "(hidden)");

    std::string dump = method() + " " + uri().ToString();
    // Each option is one bit: 5 is STATUS (1) plus REQUEST_BODY (4), and prints just these two
    // below the method and address, which are there whatever the options.
    if (options & STATUS) dump += "\n\nStatus: " + statusMessage();
    if (options & REQUEST_HEADERS) dump += "\n\nRequest headers:\n" + shown.ToString();
    if (options & REQUEST_BODY) dump += "\n\nRequest body:\n" + ToString();
    const auto answer = response();
    // ALL_RESPONSE is 8 | 16 = 24, so either response bit brings the note, and brings it once;
    // with options 7 the dump ends without it.
    if (!answer) return options & ALL_RESPONSE ? dump + "\n\nNo response (NULL)" : dump;
    if (options & RESPONSE_HEADERS) dump += "\n\nResponse headers:\n" + answer->headers.ToString();
    if (options & RESPONSE_BODY) dump += "\n\nResponse body:\n" + answer->ToString();
    return dump;
}

}  // namespace gorath
