#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/flow/CoroutineUtil.h"
#include "platform/notifications/INotificationSubscriptionServer.h"

namespace gorath {

/// Notes each request as "token types", and answers as told: success unless a failure is queued.
/// While it holds, a request runs on unanswered until it is let go.
struct ScriptedSubscriptionServer : INotificationSubscriptionServer {
    TaskHandle SetSubscription(const std::string& token, NotificationTypes types,
                               NotificationSubscriptionCompleteHandler handler) override {
        sent.push_back(token + " " + ToText(types));
        if (holds) return CoroutineUtil::StartCoroutine(AnswerWhenLetGo(this, std::move(handler)));
        Answer(handler);
        return {};
    }

    void Answer(const NotificationSubscriptionCompleteHandler& handler) {
        const bool success = failures == 0;
        failures -= success ? 0 : 1;
        handler(success, success ? std::nullopt : std::optional<std::string>("503: Unavailable"));
    }

    static Task AnswerWhenLetGo(ScriptedSubscriptionServer* server,
                                NotificationSubscriptionCompleteHandler handler) {
        while (server->holds) co_await NextFrame();
        server->Answer(handler);
    }

    std::vector<std::string> Take() { return std::exchange(sent, {}); }

    std::vector<std::string> sent;
    int failures = 0;
    bool holds = false;
};

}  // namespace gorath
