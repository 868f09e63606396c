#pragma once

#include <any>
#include <map>

/// A cloakroom for callbacks: native code is handed a ticket, and brings it back with its answer.
/// One table serves the whole process. Safe from any thread.
namespace gorath::Depository {

/// Tickets count up from 1 and are never reused. An empty deposit is not stored and gets 0.
int CheckIn(std::any deposit, const void* context);

/// Empty for a ticket that is unknown or used.
std::any CheckOut(int ticket);

/// Takes out everything that was checked in with this context.
std::map<int, std::any> RemoveByContext(const void* context);
void RemoveAll();

}  // namespace gorath::Depository
