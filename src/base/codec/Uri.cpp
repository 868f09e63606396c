/*
 * Splits an absolute address into escaped pieces and puts it together again. `TryParse` finds the
 * scheme, then `ReadAuthority` takes host and port, and `ReadTarget` takes path, query and
 * fragment. `Resolve` builds a new target text from this address and a reference and sends it
 * through `ReadTarget` again, which works because escaping leaves text that is already escaped
 * unchanged.
 */
#include "base/codec/Uri.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/FormatError.h"
#include "base/codec/Hex.h"
#include "base/text/Parse.h"
#include "base/text/Str.h"

namespace gorath {
namespace {

constexpr std::string_view unreserved = "-._~";
// '%' is kept so that "%20" does not become "%2520". '#' is left out, so a further one inside a
// fragment turns into "%23".
constexpr std::string_view allowedInTarget = "-._~!$&'()*+,;=:@/?%[]";

bool IsAlphanumericOr(char c, std::string_view others) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           others.find(c) != others.npos;
}

bool IsWord(std::string_view text, std::string_view others) {
    return !text.empty() &&
           std::ranges::all_of(text, [&](char c) { return IsAlphanumericOr(c, others); });
}

// Works byte by byte, so a character of several UTF-8 bytes gives several escapes: "é" becomes
// "%C3%A9".
std::string Escape(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const char& c : text) {
        escaped +=
            IsAlphanumericOr(c, kept) ? std::string(1, c) : '%' + Hex::Upper(AsBytes({&c, 1}));
    }
    return escaped;
}

// Empty text loses its mark as well, so "/a?" and "/a" give the same address.
std::string Marked(char mark, std::string_view text) {
    return text.empty() ? "" : mark + Escape(text, allowedInTarget);
}

// For other schemes -1 stands for "no port", which `isDefaultPort` then counts as the default, so
// `authority` does not print it.
int DefaultPort(std::string_view scheme) {
    return scheme == "http" ? 80 : scheme == "https" ? 443 : -1;
}

// Expects an empty path or one that starts with '/'; that slash is dropped here and put back at
// the end, so the result is at least "/". "/a/b/../c" becomes "/a/c", and a ".." at the root is
// ignored.
std::string WithoutDotSegments(std::string_view path) {
    const std::vector<std::string> segments = Str::Split(path.substr(path.empty() ? 0 : 1), "/");
    std::vector<std::string> kept;
    for (const std::string& segment : segments) {
        if (segment == ".." && !kept.empty()) kept.pop_back();
        if (segment != "." && segment != "..") {
            kept.push_back(segment);
        } else if (&segment == &segments.back()) {
            // A path that ends in a dot segment names a directory and keeps its final slash:
            // "/a/b/.." becomes "/a/".
            kept.emplace_back();
        }
    }
    return '/' + Str::Join(kept, "/");
}

}  // namespace

Uri::Uri(std::string_view text) {
    const std::optional<Uri> parsed = TryParse(text);
    if (!parsed) throw FormatError("Invalid URI: \"" + std::string(text) + '"');
    *this = *parsed;
}

std::optional<Uri> Uri::TryParse(std::string_view text) {
    const auto [scheme, rest] = Str::Cut(Str::Trim(text), "://");
    const std::size_t targetStart = std::min(rest.find_first_of("/?#"), rest.size());
    Uri uri;
    uri.pieces.scheme = Str::ToLower(scheme);
    if (!IsWord(scheme, "+-.") || !uri.ReadAuthority(rest.substr(0, targetStart)))
        return std::nullopt;
    uri.ReadTarget(rest.substr(targetStart));
    return uri;
}

// Needs the scheme to be set already, for the default port. User names are not accepted: '@' is
// not allowed in a host.
bool Uri::ReadAuthority(std::string_view text) {
    const bool bracketed = text.starts_with('[');
    // Without a closing bracket `npos + 1` wraps to 0, which leaves the name empty and so refused.
    const std::string_view name = text.substr(0, bracketed ? text.find(']') + 1 : text.find(':'));
    if (name.empty() ||
        !(bracketed ? IsWord(name.substr(1, name.size() - 2), ":.") : IsWord(name, unreserved))) {
        return false;
    }
    pieces.host = Str::ToLower(name);
    pieces.port = DefaultPort(pieces.scheme);

    text.remove_prefix(name.size());
    // A colon without a number keeps the default port.
    if (text.empty() || text == ":") return true;
    const auto number = gorath::TryParse<std::uint16_t>(text.substr(1));
    pieces.port = number.value_or(0);
    // After a bracketed host anything may follow: "[::1]x80" does yield a number but lacks the
    // colon.
    return text.starts_with(':') && number;
}

void Uri::ReadTarget(std::string_view text) {
    // The fragment is cut off first, so that a '?' inside it does not start a query.
    const auto [target, fragmentText] = Str::Cut(text, "#");
    const auto [pathText, queryText] = Str::Cut(target, "?");
    pieces.path = WithoutDotSegments(Escape(pathText, allowedInTarget));
    pieces.query = Marked('?', queryText);
    pieces.fragment = Marked('#', fragmentText);
}

Uri Uri::Resolve(std::string_view reference) const {
    const std::string text(Str::Trim(reference));
    // A colon ahead of any '/', '?' or '#' ends a scheme. In "a/b:c" the slash comes first, so
    // that is a relative path.
    if (const std::size_t mark = text.find_first_of(":/?#"); mark != text.npos && text[mark] == ':')
        return Uri(text);
    if (text.starts_with("//")) return Uri(pieces.scheme + ':' + text);

    Uri resolved = *this;
    if (text.empty() || text.starts_with('#')) {
        // Keeps path and query but replaces the fragment, even with none when the reference is
        // empty.
        resolved.ReadTarget(pathAndQuery() + text);
    } else if (text.starts_with('?')) {
        resolved.ReadTarget(pieces.path + text);
    } else {
        // A relative path replaces what follows the last slash: "../c" on "/a/b/d" gives
        // "/a/b/../c", which `ReadTarget` reduces to "/a/c".
        resolved.ReadTarget(text.starts_with('/')
                                ? text
                                : pieces.path.substr(0, pieces.path.rfind('/') + 1) + text);
    }
    return resolved;
}

// '&', '=' and '%' pass through unchanged, so a value that contains them must go through
// `EscapeDataString` first. An empty query removes the present one; the fragment stays.
Uri Uri::WithQuery(std::string_view query) const {
    Uri changed = *this;
    changed.pieces.query = Marked('?', query);
    return changed;
}

bool Uri::isDefaultPort() const {
    return pieces.port == DefaultPort(pieces.scheme);
}

std::string Uri::authority() const {
    return isDefaultPort() ? pieces.host : pieces.host + ':' + std::to_string(pieces.port);
}

std::string Uri::ToString() const {
    return empty() ? "" : pieces.scheme + "://" + authority() + pathAndQuery() + pieces.fragment;
}

std::string Uri::EscapeDataString(std::string_view text) {
    return Escape(text, unreserved);
}

std::string Uri::UnescapeDataString(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = text[at] == '%' ? Hex::TryDecode(text.substr(at + 1, 2)) : std::nullopt;
        // A '%' at the very end decodes to zero bytes, not to a failure; without the second test
        // it would be lost.
        if (byte && !byte->empty()) {
            plain += AsText(*byte);
            // Together with the loop's own step this passes all three characters, so the result is
            // not decoded again: "%2541" gives "%41".
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

}  // namespace gorath
