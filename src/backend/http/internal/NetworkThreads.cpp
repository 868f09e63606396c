/*
 * Runs each job on its own listed thread, clears finished ones at the next start, and lets a job
 * find its stop token through a thread-local.
 */
#include "backend/http/internal/NetworkThreads.h"

namespace gorath::http {
namespace {

thread_local std::stop_token currentStopToken;

}  // namespace

NetworkThreads::~NetworkThreads() {
    // All are told first, because destroying the list then joins them one by one.
    for (Worker& worker : workers) worker.thread.request_stop();
}

void NetworkThreads::Start(Action<> job) {
    workers.remove_if(
        [](const Worker& worker) { return worker.isDone || !worker.thread.joinable(); });
    Worker& worker = workers.emplace_back();
    worker.thread =
        std::jthread([&isDone = worker.isDone, job = std::move(job)](std::stop_token stop) {
            currentStopToken = std::move(stop);
            job();
            isDone = true;
        });
}

std::stop_token NetworkThreads::stopToken() {
    return currentStopToken;
}

}  // namespace gorath::http
