/*
 * Sends the online service's requests and turns each outcome into a DownloadResult. A call waits
 * in the queue of its host, is sent with or without authentication, and is then examined in the
 * thread pool, where its status, settings hash and body are checked. Delivery follows: a failure
 * is logged, the server time is updated, the caller gets its answer, and the host's next call may
 * start. The Reply made in OnComplete carries the result and the time from examination to
 * delivery.
 */
#include "service/online/HttpAdapter.h"

#include "app/OnlineSettingsValues.h"
#include "backend/analytics/GameEvents.h"
#include "backend/auth/VexloAuthRequestExtensions.h"
#include "backend/http/VexloWebClient.h"
#include "base/Log.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/Globals.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/flow/ThreadPooling.h"

namespace gorath {
namespace {

// The wait before a forced TestDownloadResult is answered, in place of a real exchange.
constexpr float forcedResultSeconds = 0.5f;

// The action is taken by value because the coroutine's frame outlives the call that started it; a
// reference could dangle by the time the wait is over. The same holds for AfterTask.
Task AfterGameSeconds(float seconds, Action<> action) {
    co_await Seconds(seconds);
    action();
}

Task AfterTask(TaskHandle task, Action<> action) {
    co_await task;
    SafeInvoke(action);
}

std::string BodyNote(const Request& request) {
    // Only the body's size: that of a store credit holds the purchase's token and receipt, and a
    // log may be read by others.
    if (!request.bytes()) return "";
    return "\nMessage body: " + std::to_string(request.bytes()->size()) + " bytes";
}

std::string Summary(const Request& request) {
    return request.method() + " " + request.uri().ToString() + BodyNote(request);
}

// The account conflict is told by the login's own error code, not by finding the digits 1009
// anywhere in the failure's text: that text holds the address and the body, where the same digits
// can stand for an amount or an id, and a plain failure would then log the player out.
bool IsAccountConflict(const std::exception_ptr& error) {
    // Rethrowing is the way to learn the type behind an exception_ptr. A null one skips the throw
    // and falls through to the last return.
    try {
        if (error) std::rethrow_exception(error);
    } catch (const VexloBackendException& failure) {
        return failure.backendError &&
               VexloAuthErrorExtensions::VexloAuthError(*failure.backendError) ==
                   VexloAuthError::FacebookIdAlreadyTaken;
    } catch (const std::exception&) {
        return false;
    }
    return false;
}

// Handles a request that ended without any response. An account conflict is looked for before the
// state, so it takes precedence over a timeout.
DownloadResult ResultOfSilence(const Request& request) {
    const std::string body = BodyNote(request);
    Log::Error(request.method() + " " + request.uri().ToString() + "\n" +
               (body.empty() ? "\n" : body) + request.statusMessage());
    if (IsAccountConflict(request.exception()))
        return DownloadResult::FacebookAccountAttachedToDifferendVexloID;
    return request.state() == RequestState::TimedOut ? DownloadResult::TimedOut
                                                     : DownloadResult::CouldNotConnectServer;
}

// A body such as {"Error": {"Code": 7}} gives 7. One that cannot be parsed, or has no "Error"
// entry, gives DEFAULT_ERROR, so a bad body never throws out of here.
int ErrorCodeIn(const std::string& body) {
    try {
        using ErrorBody = std::map<std::string, HttpAdapter::ErrorCode>;
        const ErrorBody error = GorathJsonSerializer::DeserializeObject<ErrorBody>(body);
        const auto found = error.find("Error");
        return found == error.end() ? DownloadResult::DEFAULT_ERROR : found->second.Code;
    } catch (const std::exception&) {
        return DownloadResult::DEFAULT_ERROR;
    }
}

DownloadResult ResultOfRefusal(const Request& request, const Response& response) {
    const std::string body = response.ToString();
    Log::Error(Format("HttpAdapter{0}{1}\nHttp Status: {2}", Summary(request),
                      body.empty() ? "" : "\nReply: " + body, response.status));
    if (response.status == HTTPStatus::FORBIDDEN) return DownloadResult::ServerRunningOldVersion;
    // Only a 400 reply is searched for an error code; other statuses apart from 403 become a plain
    // Failure.
    if (response.status != HTTPStatus::BAD_REQUEST) return DownloadResult::Failure;

    const int code = ErrorCodeIn(body);
    for (const DownloadResult& named :
         {DownloadResult::UpdateTheApp, DownloadResult::ServerRunningOldVersion}) {
        // A code that belongs to one of the two named results gives that result itself; any other,
        // DEFAULT_ERROR included, is carried inside a Failure.
        if (code == named.ErrorCode) return named;
    }
    return DownloadResult::Failure.WithCode(code);
}

}  // namespace

void HttpAdapter::ErrorCode::Describe(Fields<ErrorCode>& fields) {
    // ErrorCodeIn relies on this field name to read the code from a reply.
    fields.Add("Code", &ErrorCode::Code);
}

void HttpAdapter::DetatchFacebook(Action<> callback) {
    CoroutineUtil::StartCoroutine(
        AfterTask(Auth->DetachPlatforms(VexloAuthPlatforms::Facebook), std::move(callback)));
}

RequestPtr HttpAdapter::CreateRequest(RequestType requestType, const std::string& uri,
                                      const Headers::Pairs& queryParameters) {
    // Addresses can come from the online settings. A malformed one fails like any unreachable one.
    Uri address = Uri::TryParse(uri).value_or(Uri());
    if (!queryParameters.empty())
        address = WebClient::AddQueryParametersToUri(address, queryParameters);

    // The enumerator's name is passed as the HTTP method, so renaming a RequestType changes what
    // is sent.
    const RequestPtr request = VexloWebClient::CreateRequest(EnumName(requestType), address);
    request->headers.Set(PROTOCOL_VERSION_KEY, Globals::serverSettings().PROTOCOL_VERSION);
    // Read when the request is created, so a later change of the setting affects new requests
    // only.
    request->timeout = static_cast<float>(OnlineSettingsValues::current().timeOutDelay);
    request->SetAcceptGzip(false);
    return request;
}

void HttpAdapter::Queue(const Uri& uri, ActionQueue::Step queue) {
    // Calls to one host run one after another, while those to different hosts do not wait for each
    // other. A host's queue is made on its first use.
    queues[uri.host()].AddAndRunSequentially(std::move(queue));
}

void HttpAdapter::Queue(Call call) {
    // Copied out first, because the call is moved into the step below.
    const Uri uri = call.request->uri();
    // The step waits in a queue that the adapter itself owns, so a shared pointer captured here
    // would keep the adapter alive through its own member. Once the step runs, done holds a shared
    // one until the answer is given.
    Queue(uri, [weak = weak_from_this(), call = std::move(call)](const Action<>& next) {
        const std::shared_ptr<HttpAdapter> self = weak.lock();
        // The queue goes on only when next is called, so every path has to end in done. The answer
        // runs inside RunGuarded and before next, so a caller has its result before the following
        // call to that host starts.
        const auto done = [self, answer = call.answer, next](const DownloadResult& result) {
            RunGuarded(nullptr, [&] { answer(result); });
            next();
        };
        if (self->TestDownloadResult == DownloadResult::Success) return self->Send(call, done);
        // The forced result is copied now, so changing TestDownloadResult during the wait does not
        // alter it. Nothing is sent and call.read does not run.
        self->DelayCouroutine(forcedResultSeconds,
                              [done, forced = self->TestDownloadResult] { done(forced); });
    });
}

void HttpAdapter::DelayCouroutine(float duration, Action<> onComplete) {
    CoroutineUtil::StartCoroutine(AfterGameSeconds(duration, std::move(onComplete)));
}

void HttpAdapter::Send(const Call& call, Action<const DownloadResult&> done) {
    // Both arguments are ignored, because Examine reads the outcome from the request itself.
    const auto onComplete = [self = shared_from_this(), call, done](const RequestPtr&, bool) {
        self->OnComplete(call, done);
    };
    if (call.isAuthed) {
        VexloAuthRequestExtensions::SendAuthenticatedAsync(call.request, Auth, onComplete);
    } else {
        WebClient::SendRequestAsync(call.request, onComplete);
    }
}

void HttpAdapter::OnComplete(const Call& call, Action<const DownloadResult&> done) {
    // Starts as a Failure with the present server time, so whatever the examination does not set
    // is delivered as a failure that leaves the clock alone.
    const auto reply = std::make_shared<Reply>(Reply{DownloadResult::Failure, ServerTime()});
    const auto pipeline = [self = shared_from_this(), call, reply] { self->Examine(call, *reply); };
    const auto deliver = [self = shared_from_this(), request = call.request, reply, done] {
        if (reply->result != DownloadResult::Success)
            RunGuarded(nullptr, [&] { GameEvents::LogError(reply->result, *request); });
        // Set before the answer, so that the caller already sees the new time.
        self->SetServerTime(reply->serverTime);
        done(reply->result);
    };
    ThreadPooling::QueueUserWorkItem(pipeline, deliver);
}

void HttpAdapter::Examine(const Call& call, Reply& reply) {
    reply.result = ResultOf(*call.request, call.flags, reply);
    if (reply.result != DownloadResult::Success) return;
    try {
        // The reader runs as part of the thread pool's work, before the caller's answer. An
        // exception from it turns a successful exchange into PARSE_JSON_ERROR.
        call.read(call.request->response()->ToString());
    } catch (const std::exception& error) {
        Log::Error(Summary(*call.request) + "\nUnreadable reply: " + error.what());
        reply.result = DownloadResult::Failure.WithCode(DownloadResult::PARSE_JSON_ERROR);
    }
}

DownloadResult HttpAdapter::ResultOf(const Request& request, RequestFlags flags, Reply& reply) {
    const std::shared_ptr<IResponse> response = request.response();
    if (!response) return ResultOfSilence(request);
    // A reply without a readable date leaves the service's time as it was.
    if (const auto date = DateTime::TryParseUtc(response->headers["Date"]))
        reply.serverTime = date->ToLocalTime();
    // The date has been taken by now, so even a refused request updates the server time.
    if (!request.isSuccessful()) return ResultOfRefusal(request, *response);
    const auto has = [flags](RequestFlags flag) { return (flags & flag) == flag; };
    // Tested before the hash is touched: with both flags set, nothing is registered.
    if (has(RequestFlags::IgnoreStaticDataHash)) return DownloadResult::Success;

    if (!response->headers.Contains(GAME_SETTINGS_KEY)) return DownloadResult::Failure;
    const std::string identity = response->headers[GAME_SETTINGS_KEY];
    // With "A" held and "B" in the reply, a registering call stores "B" and succeeds at the
    // comparison below. Any other call keeps "A" and ends in SETTINGS_UPDATED, and Examine then
    // leaves the body unread.
    if (has(RequestFlags::RegisterStaticDataHash)) _gameSettingsHash = identity;
    if (identity == _gameSettingsHash) return DownloadResult::Success;
    return DownloadResult::Failure.WithCode(DownloadResult::SETTINGS_UPDATED);
}

}  // namespace gorath
