/*
 * Checks an address before handing it to the browser, and falls back to a second address when the
 * first is refused. Both public openers go through `OpenChecked` and differ only in the schemes
 * they accept. The fallback has to pass the same check.
 */
#include "platform/device/UrlOpener.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "engine/host/Browser.h"

namespace gorath::UrlOpener {

namespace {

/// An absolute address in one of `schemes` with a host, and no white space or control characters.
bool IsAddressIn(const std::string& url, std::initializer_list<std::string_view> schemes) {
    std::string_view rest = url;
    const auto scheme = std::ranges::find_if(schemes, [&](std::string_view name) {
        return rest.starts_with(name) && rest.substr(name.size()).starts_with("://");
    });
    if (scheme == schemes.end()) return false;
    rest.remove_prefix(scheme->size() + 3);
    // The cast matters where `char` is signed: bytes above 0x7F would be negative there and count
    // as control characters.
    const bool isClean = std::ranges::none_of(
        url, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return isClean && !host.empty() && !host.starts_with('@') && !host.starts_with(':');
}

void OpenChecked(bool isAllowed, bool isFallbackAllowed, const std::string& url,
                 const std::string& fallback, Action<> failed = {}) {
    if (isAllowed) return Browser::OpenURL(url, std::move(failed));
    Log::Warning("Not a web address, so the built-in one opens instead: \"" + url + '"');
    if (isFallbackAllowed) return Browser::OpenURL(fallback, std::move(failed));
    // With nothing handed to the browser, `failed` has to be called here.
    if (failed) failed();
}

}  // namespace

bool IsWebAddress(const std::string& url) {
    return IsAddressIn(url, {"https", "http"});
}

bool IsStorePage(const std::string& url) {
    return IsAddressIn(url, {"https", "http", "itms-apps", "market"});
}

void Open(const std::string& url, const std::string& fallback, Action<> failed) {
    OpenChecked(IsWebAddress(url), IsWebAddress(fallback), url, fallback, std::move(failed));
}

void OpenStorePage(const std::string& url, const std::string& fallback) {
    OpenChecked(IsStorePage(url), IsStorePage(fallback), url, fallback);
}

}  // namespace gorath::UrlOpener
