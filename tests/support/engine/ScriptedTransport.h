/*
 * Takes the place of the network under RoomClient. What the client sends piles up in `requests`,
 * and what the test reports is queued and handed out oldest first, one report for each Receive.
 * Connecting does nothing by itself, so the test has to report whatever should follow from it, and
 * the server time and ping are plain fields for the test to set.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/room/RoomClient.h"

namespace gorath {

/// A room service played by the test: it keeps what the client asks and reports what it is told to.
class ScriptedTransport : public RoomTransport {
public:
    /// Puts a new one under the room client, which owns it.
    static ScriptedTransport& Install() {
        auto transport = std::make_unique<ScriptedTransport>();
        // Taken before the move, which leaves `transport` empty. It stays valid as long as the
        // client keeps this transport.
        ScriptedTransport& installed = *transport;
        RoomClient::instance().SetTransport(std::move(transport));
        return installed;
    }

    /// Arrives at the next dispatch.
    void Report(RoomReport report) { reports.push_back(std::move(report)); }

    template <class... Wire, class... Values>
    void ReportCall(CallSender sender, const RemoteCall<Wire...>& call, Values&&... values) {
        RoomCall packed{std::string(call.name), call.targets,
                        call.Pack(std::forward<Values>(values)...)};
        Report(room_report::CallReceived{std::move(packed), sender});
    }

    template <class Request>
    std::vector<Request> Sent() const {
        // Gives copies in the order of sending. Nothing is removed, so requests from earlier steps
        // show up again unless the test clears `requests`.
        std::vector<Request> matches;
        for (const RoomRequest& request : requests) {
            if (const auto* match = std::get_if<Request>(&request)) matches.push_back(*match);
        }
        return matches;
    }

    std::vector<RoomCall> SentCalls(const CallSignature& signature) const {
        std::vector<RoomCall> sent = Sent<RoomCall>();
        // Calls are told apart by name alone, whatever their arguments.
        std::erase_if(sent, [&](const RoomCall& call) { return call.name != signature.name; });
        return sent;
    }

    std::vector<RoomRequest> requests;
    double clock = 0;
    int roundTrip = 40;

private:
    void Connect() override {}
    // Reports not yet received are lost on disconnecting.
    void Disconnect() override { reports.clear(); }
    void Send(const RoomRequest& request) override { requests.push_back(request); }
    void Service() override {}
    void SetBackgroundAcknowledgements(bool) override {}
    double serverTime() const override { return clock; }
    int ping() const override { return roundTrip; }

    std::optional<RoomReport> Receive() override {
        if (reports.empty()) return std::nullopt;
        RoomReport oldest = std::move(reports.front());
        reports.pop_front();
        return oldest;
    }

    std::deque<RoomReport> reports;
};

}  // namespace gorath
