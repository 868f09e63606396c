#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorath {

/// An absolute address of the form "scheme://host[:port]/path[?query][#fragment]".
/// Every piece is kept escaped, so that it can go into a request line or a header as it is.
class Uri {
public:
    /// The empty address, which no text parses to.
    Uri() = default;
    /// Throws `FormatError`.
    explicit Uri(std::string_view text);
    static std::optional<Uri> TryParse(std::string_view text);

    /// Where a link or a redirect leads from here (RFC 3986). Throws `FormatError`.
    Uri Resolve(std::string_view reference) const;
    /// This address with another query, given without its '?'.
    Uri WithQuery(std::string_view query) const;

    bool empty() const { return pieces.scheme.empty(); }
    /// Scheme and host are in lower case; an IPv6 host keeps its brackets.
    const std::string& scheme() const { return pieces.scheme; }
    const std::string& host() const { return pieces.host; }
    /// The scheme's own when none is given; -1 when it has none.
    int port() const { return pieces.port; }
    bool isDefaultPort() const;
    /// The host, and the port unless it is the default.
    std::string authority() const;
    /// At least "/".
    const std::string& path() const { return pieces.path; }
    /// Empty, or starting with '?'.
    const std::string& query() const { return pieces.query; }
    std::string pathAndQuery() const { return pieces.path + pieces.query; }
    std::string ToString() const;

    /// Percent-encodes all but letters, digits and "-._~".
    static std::string EscapeDataString(std::string_view text);
    /// A '%' that starts no escape stays as it is.
    static std::string UnescapeDataString(std::string_view text);

    bool operator==(const Uri&) const = default;

private:
    bool ReadAuthority(std::string_view text);
    void ReadTarget(std::string_view text);

    struct Pieces {
        std::string scheme, host, path, query, fragment;
        int port = -1;
        bool operator==(const Pieces&) const = default;
    } pieces;
};

}  // namespace gorath
