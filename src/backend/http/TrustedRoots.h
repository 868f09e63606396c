#pragma once

#include <vector>

#include "base/net/Certificate.h"

/// The root certificates that the game carries, trusted beside the system's own.
namespace gorath::TrustedRoots {

/// Loads the content folder "trusted_roots", PEM or DER, before any secure request is made.
void Init();

/// Safe from any thread. Before `Init` there are none, and asking is an error.
std::vector<Certificate> certificates();

}  // namespace gorath::TrustedRoots
