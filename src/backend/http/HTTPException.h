#pragma once

#include <stdexcept>

namespace gorath {

struct HTTPException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The host has asked for a pause, or has failed lately, and was not contacted.
struct HTTPBackOffException : HTTPException {
    using HTTPException::HTTPException;
};

/// A redirect to an insecure site, or a server that could not prove its name.
struct HTTPSecurityException : HTTPException {
    using HTTPException::HTTPException;
};

/// Unwinds an exchange that was cancelled or has timed out. Never attached to a request.
struct HTTPRequestCanceledException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace gorath
