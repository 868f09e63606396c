#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "base/OrderedMap.h"
#include "base/text/Format.h"
#include "base/time/DateTime.h"

namespace gorath {

/// The headers of a request or a response: names in the order of their first use, each with its
/// values. Names are compared without regard to case and kept in their usual spelling.
class Headers {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    using Dictionary = OrderedMap<std::string, std::vector<std::string>>;

    /// The last value of the name.
    std::string Get(std::string_view name, std::string_view defaultValue = {}) const;
    // Read only: an assignable index would have to hand out a value that stores its name
    // unnormalised, so a name's values are replaced through `Set` instead.
    std::string operator[](std::string_view name) const { return Get(name); }
    std::int64_t Get(std::string_view name, std::int64_t defaultValue) const;
    /// An RFC 1123 date or, where allowed, a number of seconds from now.
    DateTime Get(std::string_view name, DateTime defaultValue, bool allowDeltaTimeSeconds) const;
    std::vector<std::string> GetAll(std::string_view name) const;
    bool Contains(std::string_view name) const { return _headers.contains(NicifyName(name)); }
    /// Of values, not of names.
    int Count() const { return static_cast<int>(pairs().size()); }
    Pairs pairs() const;

    /// Orders names without regard to case.
    struct IgnoringCase {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using ContentType = std::map<std::string, std::string, IgnoringCase>;

    /// The parameters of "Content-Type" by name, whatever their case, and the type itself under
    /// "Content-Type".
    ContentType contentType() const;

    template <class T>
    Headers& Set(std::string_view name, const T& value) {
        return SetAll(name, {ConvertValue(value)});
    }
    template <class T>
    Headers& Add(std::string_view name, const T& value) {
        _headers[NicifyName(name)].push_back(ConvertValue(value));
        return *this;
    }
    Headers& Add(const std::pair<std::string, std::string>& pair) {
        return Add(pair.first, pair.second);
    }
    Headers& AddAll(const Pairs& list);
    Headers& SetAll(const Pairs& list);
    Headers& SetAll(const Dictionary& map);
    Headers& SetAll(std::string_view name, std::vector<std::string> values);
    void Remove(std::string_view name) { _headers.erase(NicifyName(name)); }
    void Clear() { _headers.clear(); }

    const Dictionary& GetInternalDictionary() const { return _headers; }
    std::string ToString() const;

    /// The binary form of the cache's metadata files. Reading consumes from `input`, and raises
    /// `FormatError` when that ends early.
    void WriteTo(Bytes& output) const;
    void ReadFrom(ByteView& input);

private:
    static std::string NicifyName(std::string_view name);
    static bool IsNameNice(std::string_view name);
    static std::string ConvertValue(DateTime value);

    template <class T>
    static std::string ConvertValue(const T& value) {
        return ToText(value);
    }

    Dictionary _headers;
};

}  // namespace gorath
