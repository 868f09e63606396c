#pragma once

#include <string>

#include "base/Action.h"

/// Opens web pages in the user's browser. Addresses from the online settings and the design data
/// come from outside, so only absolute web addresses are opened.
namespace gorath::UrlOpener {

/// An absolute http or https address with a host, and no white space or control characters.
bool IsWebAddress(const std::string& url);

/// Opens `url`, or, when it is no web address, logs that and opens `fallback` (a built-in address)
/// instead. The address goes to the browser as one argument, never through a shell. `failed` runs
/// on the main thread when no page could be shown.
void Open(const std::string& url, const std::string& fallback, Action<> failed = {});

/// A web address, or one of the app stores' own: "itms-apps://..." or "market://...".
bool IsStorePage(const std::string& url);

/// As `Open`, for the game's page in an app store.
void OpenStorePage(const std::string& url, const std::string& fallback);

}  // namespace gorath::UrlOpener
