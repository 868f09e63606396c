#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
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
    /// Orders names without regard to case.
    struct IgnoringCase {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    using Pairs = std::vector<std::pair<std::string, std::string>>;
    /// Names that differ only in case are one name here too.
    using Dictionary = OrderedMap<std::string, std::vector<std::string>, IgnoringCase>;

    /// The last value of a name, as the index gives it on a collection that may change: reads as
    /// that text, and assigning to it replaces all of the name's values by the one text.
    class Value : public std::string {
    public:
        Value(Headers& headers, std::string_view name)
            : std::string(headers.Get(name)), headers(headers), name(name) {}
        Value(const Value&) = default;
        Value& operator=(std::string value) {
            headers.SetAll(name, {value});
            assign(std::move(value));
            return *this;
        }
        Value& operator=(const Value& value) { return *this = std::string(value); }

    private:
        Headers& headers;
        std::string name;
    };

    /// Walks the collection as one (name, value) pair per value: names in the order of their
    /// first use, each name's values in the order added.
    class const_iterator {
    public:
        using value_type = std::pair<std::string, std::string>;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        const_iterator() = default;
        value_type operator*() const { return {name->first, name->second[value]}; }
        const_iterator& operator++();
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const {
            return name == other.name && value == other.value;
        }

    private:
        friend class Headers;
        using Names = Dictionary::const_iterator;
        const_iterator(Names name, Names end) : name(name), end(end) { SkipEmpty(); }
        void SkipEmpty();

        Names name, end;
        std::size_t value = 0;
    };

    /// The last value of the name.
    std::string Get(std::string_view name, std::string_view defaultValue = {}) const;
    Value operator[](std::string_view name) { return Value(*this, name); }
    std::string operator[](std::string_view name) const { return Get(name); }
    std::int64_t Get(std::string_view name, std::int64_t defaultValue) const;
    /// An RFC 1123 date or, where allowed, a number of seconds from now.
    DateTime Get(std::string_view name, DateTime defaultValue, bool allowDeltaTimeSeconds) const;
    std::vector<std::string> GetAll(std::string_view name) const;
    bool Contains(std::string_view name) const { return _headers.contains(NicifyName(name)); }
    /// Of values, not of names.
    int Count() const;
    const_iterator begin() const { return {_headers.begin(), _headers.end()}; }
    const_iterator end() const { return {_headers.end(), _headers.end()}; }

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

    /// The collection's own map, which matches names without regard to case. A name stored through
    /// it keeps the spelling it is given.
    Dictionary& GetInternalDictionary() { return _headers; }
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
