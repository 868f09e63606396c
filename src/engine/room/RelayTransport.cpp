/*
 * Shares relay sessions between the caller's thread and a background thread, with one mutex around
 * all access to them. The current session is pumped by `Service`, or by the thread when that has
 * not been called for a while. A disconnected session moves to a list that the thread pumps until
 * it is over.
 */
#include "engine/room/RelayTransport.h"

#include <cmath>

#include "engine/room/RelaySession.h"

namespace gorath {
namespace {

constexpr std::chrono::milliseconds backgroundInterval(10);
/// Frames count as stalled after this many seconds.
constexpr double stallSeconds = 0.05;

}  // namespace

RelayTransport::RelayTransport(HostAndPort relay) : relay(std::move(relay)) {}

RelayTransport::~RelayTransport() {
    RelayTransport::Disconnect();
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
    }
    wakeUp.notify_one();
    // The thread leaves its loop only once `closing` is empty, so this join waits for the
    // goodbyes.
    if (background.joinable()) background.join();
}

void RelayTransport::Connect() {
    // Must come before the lock, since `Disconnect` takes the same mutex, which is not recursive.
    Disconnect();
    const std::scoped_lock lock(mutex);
    session = std::make_unique<RelaySession>(relay);
    if (!background.joinable()) background = std::thread(&RelayTransport::RunInBackground, this);
    wakeUp.notify_one();
}

void RelayTransport::Disconnect() {
    const std::scoped_lock lock(mutex);
    if (!session) return;
    lastClock = session->clock;
    session->Close();
    closing.push_back(std::move(session));
}

void RelayTransport::Send(const RoomRequest& request) {
    const std::scoped_lock lock(mutex);
    if (session) session->Send(request);
}

void RelayTransport::Service() {
    const std::scoped_lock lock(mutex);
    lastServiceTime = SteadySeconds();
    if (session) session->Pump();
}

std::optional<RoomReport> RelayTransport::Receive() {
    const std::scoped_lock lock(mutex);
    return session ? session->Receive() : std::nullopt;
}

void RelayTransport::SetBackgroundAcknowledgements(bool enabled) {
    const std::scoped_lock lock(mutex);
    servesInBackground = enabled;
}

double RelayTransport::serverTime() const {
    const std::scoped_lock lock(mutex);
    return (session ? session->clock : lastClock).TimeAt(SteadySeconds());
}

int RelayTransport::ping() const {
    const std::scoped_lock lock(mutex);
    // A trip of 0.0426 seconds gives 43; the cap keeps the result at 60000 or less.
    return session
               ? static_cast<int>(std::lround(std::min(session->clock.roundTrip(), 60.0) * 1000))
               : 0;
}

RoomTraffic RelayTransport::traffic() const {
    const std::scoped_lock lock(mutex);
    return session ? session->traffic : RoomTraffic();
}

void RelayTransport::RunInBackground() {
    std::unique_lock lock(mutex);
    while (!isStopping || !closing.empty()) {
        const bool isStalled = SteadySeconds() - lastServiceTime > stallSeconds;
        // Reports gathered here stay queued in the session until `Receive` is called, so handlers
        // do not run on this thread.
        if (session && servesInBackground && isStalled) session->Pump();
        for (const auto& leaving : closing) leaving->Pump();
        std::erase_if(closing, [](const auto& leaving) { return leaving->isOver(); });

        // Sleeps without a time limit while there is no session to look after. The second wait
        // then paces the loop, and both release the mutex so that frames can get in.
        wakeUp.wait(lock, [this] { return session || isStopping || !closing.empty(); });
        wakeUp.wait_for(lock, backgroundInterval);
    }
}

}  // namespace gorath
