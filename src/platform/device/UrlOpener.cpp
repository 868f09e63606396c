#include "platform/device/UrlOpener.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/host/Browser.h"

namespace gorath::UrlOpener {

bool IsWebAddress(const std::string& url) {
    std::string_view rest = url;
    if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
    } else if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else {
        return false;
    }
    const bool isClean = std::ranges::none_of(
        url, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return isClean && !host.empty() && !host.starts_with('@') && !host.starts_with(':');
}

void Open(const std::string& url, const std::string& fallback) {
    if (IsWebAddress(url)) return Browser::OpenURL(url);
    Log::Warning("Not a web address, so the built-in one opens instead: \"" + url + '"');
    if (IsWebAddress(fallback)) Browser::OpenURL(fallback);
}

}  // namespace gorath::UrlOpener
