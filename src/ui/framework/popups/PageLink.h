#pragma once

#include <string>

/// The links that the menus offer to a web page: the privacy policy, the support page.
namespace gorath::PageLink {

/// Opens `url` (or the built-in `fallback` where `url` is no web address) in the browser. Where no
/// browser shows it, the player is told so and given the address, instead of a tap that seems to
/// do nothing.
void Open(const std::string& url, const std::string& fallback);

}  // namespace gorath::PageLink
