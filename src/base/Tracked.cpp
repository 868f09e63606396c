/*
 * Lends a tracked object a counter from a pool and raises it when that life ends, so that tokens
 * copied from it stop matching.
 */
#include "base/Tracked.h"

#include <deque>
#include <mutex>
#include <vector>

namespace gorath {
namespace {

struct Counters {
    std::mutex mutex;
    // A deque stays put as it grows at the end, so the pointers held by tokens remain valid.
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> unused;
};

Counters& counters() {
    // Never destroyed: tokens in other statics may be tested while the process exits.
    static Counters& instance = *new Counters;
    return instance;
}

}  // namespace

Tracked::Tracked() {
    Counters& pool = counters();
    const std::scoped_lock lock(pool.mutex);
    if (pool.unused.empty()) {
        token.counter = &pool.all.emplace_back();
    } else {
        token.counter = pool.unused.back();
        pool.unused.pop_back();
    }
    token.generation = *token.counter;
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // After an early call the destructor comes here again; the null counter keeps the slot from
    // being pooled twice.
    if (!token.counter) return;
    Counters& pool = counters();
    const std::scoped_lock lock(pool.mutex);
    // Raised before reuse: if it goes from 0 to 1, old tokens still hold 0 and the next owner
    // starts at 1.
    ++*token.counter;
    pool.unused.push_back(token.counter);
    token = {};
}

}  // namespace gorath
