#pragma once

#include <string>

namespace gorath {

/// A test fails on any logged error, unless it has announced it here first.

/// The running test must log at least one error that contains `text`, and may log more.
void ExpectError(std::string text);

/// The running test may log errors that contain `text`.
void AllowError(std::string text);

/// Starts holding every test of the program to its announcements.
void WatchLoggedErrors();

}  // namespace gorath
