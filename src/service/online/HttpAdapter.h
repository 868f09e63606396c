#pragma once

#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>

#include "backend/auth/VexloAuth.h"
#include "backend/http/WebClient.h"
#include "backend/json/JsonSettings.h"
#include "foundation/flow/ActionQueue.h"
#include "service/DownloadResult.h"
#include "service/GorathJsonSerializer.h"

namespace gorath {

/// The transport of the online game service. It sends one request at a time to each host, reads
/// the replies on a worker, keeps the service's clock, and notices when the service's design data
/// is no longer ours. Held by `shared_ptr`; main thread only.
class HttpAdapter : public std::enable_shared_from_this<HttpAdapter> {
public:
    static constexpr const char* PROTOCOL_VERSION_KEY = "Vexlo-Gorath-Protocol-Version";
    static constexpr const char* GAME_SETTINGS_KEY = "Vexlo-Gorath-Game-Setting-Id";

    /// What to do with the identity of the design data in a reply; by default, compare it. They
    /// combine as bits, and ignoring the identity goes before registering it.
    enum class RequestFlags { None = 0, RegisterStaticDataHash = 1, IgnoreStaticDataHash = 2 };
    GORATH_NAMED_MEMBER_ENUM(RequestType, GET, POST, PUT, DELETE);

    /// What the service says when it refuses a request: {"Error":{"Code":6025}}.
    struct ErrorCode {
        static void Describe(Fields<ErrorCode>& fields);

        // A refusal that names no code is the plain failure, not a failure with code 0.
        int Code = DownloadResult::DEFAULT_ERROR;
    };

    /// Runs exactly once. The record is null unless the result is `Success`.
    template <class T>
    using Callback = Action<const DownloadResult&, const T*>;

    explicit HttpAdapter(std::shared_ptr<VexloAuth> auth) : Auth(std::move(auth)) {}

    /// Runs on with the device's clock from the last reply; before the first, it is the device's.
    DateTime ServerTime() const {
        return _serverTime + (DateTime::Now() - DeviceTimeWhenServerTime);
    }
    void SetServerTime(DateTime time) {
        _serverTime = time;
        DeviceTimeWhenServerTime = DateTime::Now();
    }

    void Authenticate(AuthenticateCompleteHandler handler) {
        Auth->AuthenticateAsync(std::move(handler));
    }
    void DetatchFacebook(Action<> callback);

    static RequestPtr CreateRequest(RequestType requestType, const std::string& uri,
                                    const Headers::Pairs& queryParameters = {});
    /// The flags play no part in building a request.
    static RequestPtr CreateRequest(RequestType requestType, const std::string& uri,
                                    RequestFlags /*flags*/) {
        return CreateRequest(requestType, uri);
    }

    template <class T>
    void SendAsync(RequestPtr req, Callback<T> callback, RequestFlags flags = {}) {
        Queue(MakeCall(std::move(req), false, flags, std::move(callback)));
    }

    /// Logs in first where needed.
    template <class T>
    void SendAuthedAsync(RequestPtr req, Callback<T> callback, RequestFlags flags = {}) {
        Queue(MakeCall(std::move(req), true, flags, std::move(callback)));
    }

    template <class T>
    void CreateGet(const std::string& uri, Callback<T> callback,
                   const Headers::Pairs& queryParameters = {}, RequestFlags flags = {}) {
        SendAsync(CreateRequest(RequestType::GET, uri, queryParameters), std::move(callback),
                  flags);
    }

    template <class T>
    void CreateAuthedGet(const std::string& uri, Callback<T> callback,
                         const Headers::Pairs& queryParameters = {}, RequestFlags flags = {}) {
        SendAuthedAsync(CreateRequest(RequestType::GET, uri, queryParameters), std::move(callback),
                        flags);
    }

    template <class T, class Body>
    void CreatePost(const std::string& uri, const Body& paramerters, Callback<T> callback,
                    RequestFlags flags = {}) {
        SendAsync(PostOf(uri, paramerters), std::move(callback), flags);
    }

    template <class T, class Body>
    void CreateAuthedPost(const std::string& uri, const Body& paramerters, Callback<T> callback,
                          RequestFlags flags = {}, const Headers::Pairs& headers = {}) {
        RequestPtr request = PostOf(uri, paramerters);
        request->WithHeaders(headers);
        SendAuthedAsync(std::move(request), std::move(callback), flags);
    }

    template <class T>
    void CreatePut(const std::string& uri, Callback<T> callback, RequestFlags flags = {}) {
        SendAsync(CreateRequest(RequestType::PUT, uri), std::move(callback), flags);
    }

    template <class T>
    void CreateAuthedPut(const std::string& uri, Callback<T> callback, RequestFlags flags = {}) {
        SendAuthedAsync(CreateRequest(RequestType::PUT, uri), std::move(callback), flags);
    }

    template <class T>
    void CreateDelete(const std::string& uri, Callback<T> callback, RequestFlags flags = {}) {
        SendAsync(CreateRequest(RequestType::DELETE, uri), std::move(callback), flags);
    }

    template <class T>
    void CreateAuthedDelete(const std::string& uri, Callback<T> callback, RequestFlags flags = {}) {
        SendAuthedAsync(CreateRequest(RequestType::DELETE, uri), std::move(callback), flags);
    }

    const std::shared_ptr<VexloAuth> Auth;
    /// While this is not `Success`, nothing is sent and every request is answered with it.
    DownloadResult TestDownloadResult = DownloadResult::Success;

private:
    struct Call {
        RequestPtr request;
        bool isAuthed;
        RequestFlags flags;
        /// Takes the body of a good reply, on a worker. Throws when it is not what was asked for.
        Action<const std::string&> read;
        Action<const DownloadResult&> answer;
    };

    template <class Body>
    static RequestPtr PostOf(const std::string& uri, const Body& body) {
        RequestPtr request = CreateRequest(RequestType::POST, uri);
        JsonHTTPExtensions::WithJsonContent(*request, body);
        return request;
    }

    template <class T>
    static Call MakeCall(RequestPtr request, bool isAuthed, RequestFlags flags,
                         Callback<T> callback) {
        const auto record = std::make_shared<std::optional<T>>();
        const auto read = [record](const std::string& body) {
            if (!body.empty())
                *record = GorathJsonSerializer::DeserializeObject<std::optional<T>>(body);
            // No list is as good as an empty one, but an empty player would wipe the profile.
            if constexpr (std::ranges::range<T>) {
                if (!*record) record->emplace();
            }
            if (!*record) throw std::runtime_error("The reply holds no record");
        };
        const auto answer = [record, callback = std::move(callback)](const DownloadResult& result) {
            if (callback) callback(result, *record ? &**record : nullptr);
        };
        return {std::move(request), isAuthed, flags, read, answer};
    }

    /// What a finished request comes to, made on a worker and delivered on the main thread.
    struct Reply {
        DownloadResult result;
        /// The service's time at the answer; until a reply tells, the time it was already.
        DateTime serverTime;
    };

    /// Appends a step to the queue of the address's host, which runs one step at a time.
    void Queue(const Uri& uri, ActionQueue::Step queue);
    void Queue(Call call);
    void Send(const Call& call, Action<const DownloadResult&> done);
    /// What the web client's completion handler of one request does. The call carries the
    /// reading of the reply's record, so the handler needs no record type of its own.
    void OnComplete(const Call& call, Action<const DownloadResult&> done);
    /// The reply pipeline, on a worker: the result of the finished request, its body read.
    void Examine(const Call& call, Reply& reply);
    /// The result that a finished request has before its body is read.
    DownloadResult ResultOf(const Request& request, RequestFlags flags, Reply& reply);

    void DelayCouroutine(float duration, Action<> onComplete);

    /// Written and read by the replies' workers without a lock: only requests to the service's
    /// own host look at it, and that host's queue sends a request only once the one before has
    /// been delivered, so a reply that registers the identity is done before the next one reads.
    std::string _gameSettingsHash;
    /// The last service time received, and the device's time when it came.
    DateTime _serverTime = DateTime::MinValue;
    DateTime DeviceTimeWhenServerTime = DateTime::MinValue;
    std::map<std::string, ActionQueue> queues;
};

constexpr HttpAdapter::RequestFlags operator|(HttpAdapter::RequestFlags a,
                                              HttpAdapter::RequestFlags b) {
    return HttpAdapter::RequestFlags(static_cast<int>(a) | static_cast<int>(b));
}
constexpr HttpAdapter::RequestFlags operator&(HttpAdapter::RequestFlags a,
                                              HttpAdapter::RequestFlags b) {
    return HttpAdapter::RequestFlags(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace gorath
