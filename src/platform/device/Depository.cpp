/*
 * Keeps values under numbered tickets until they are collected or their context is cleared. One
 * mutex guards both the table and the ticket counter, so each function holds it for its whole
 * access.
 */
#include "platform/device/Depository.h"

#include <mutex>
#include <utility>

namespace gorath::Depository {
namespace {

struct Deposit {
    // Only compared, never dereferenced.
    const void* context;
    std::any deposit;
};

std::mutex mutex;
int nextTicket = 1;
std::map<int, Deposit> store;

}  // namespace

int CheckIn(std::any deposit, const void* context) {
    if (!deposit.has_value()) return 0;
    const std::lock_guard lock(mutex);
    store[nextTicket] = {context, std::move(deposit)};
    return nextTicket++;
}

std::any CheckOut(int ticket) {
    const std::lock_guard lock(mutex);
    // Finding and removing are one step under the lock, so a ticket pays out once.
    const auto entry = store.extract(ticket);
    return entry ? std::move(entry.mapped().deposit) : std::any();
}

std::map<int, std::any> RemoveByContext(const void* context) {
    const std::lock_guard lock(mutex);
    std::map<int, std::any> removed;
    for (auto& [ticket, entry] : store) {
        if (entry.context == context) removed[ticket] = std::move(entry.deposit);
    }
    // Erasing inside the loop above would invalidate its iterator.
    for (const auto& [ticket, deposit] : removed) store.erase(ticket);
    return removed;
}

void RemoveAll() {
    const std::lock_guard lock(mutex);
    store.clear();
}

}  // namespace gorath::Depository
