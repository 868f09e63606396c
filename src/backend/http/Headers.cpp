#include "backend/http/Headers.h"

#include <strings.h>

#include <algorithm>
#include <cctype>

#include "base/text/Parse.h"
#include "base/text/Str.h"
#include "foundation/storage/BinaryForm.h"
#include "foundation/text/TimeUtility.h"

namespace gorath {
namespace {

constexpr std::string_view NICE_NAME_EXCEPTIONS[] = {"ETag", "P3P", "Content-MD5",
                                                     "WWW-Authenticate", "TE"};

/// Upper case at the start of a word of the name, lower case elsewhere.
char NiceChar(char c, bool startsWord) {
    const auto byte = static_cast<unsigned char>(c);
    return static_cast<char>(startsWord ? std::toupper(byte) : std::tolower(byte));
}

}  // namespace

std::string Headers::NicifyName(std::string_view name) {
    for (const std::string_view exception : NICE_NAME_EXCEPTIONS) {
        if (name.size() == exception.size() &&
            strncasecmp(name.data(), exception.data(), name.size()) == 0) {
            return std::string(exception);
        }
    }
    if (IsNameNice(name)) return std::string(name);
    std::string nice(name);
    for (bool startsWord = true; char& c : nice) {
        startsWord = (c = NiceChar(c, startsWord)) == '-';
    }
    return nice;
}

bool Headers::IsNameNice(std::string_view name) {
    bool startsWord = true;
    for (const char c : name) {
        if (NiceChar(c, startsWord) != c) return false;
        startsWord = c == '-';
    }
    return true;
}

std::string Headers::ConvertValue(DateTime value) {
    return TimeUtility::ToRFC1123(value.ToUniversalTime());
}

std::string Headers::Get(std::string_view name, std::string_view defaultValue) const {
    const auto found = _headers.find(NicifyName(name));
    if (found == _headers.end() || found->second.empty()) return std::string(defaultValue);
    return found->second.back();
}

std::int64_t Headers::Get(std::string_view name, std::int64_t defaultValue) const {
    return TryParse<std::int64_t>(Get(name)).value_or(defaultValue);
}

DateTime Headers::Get(std::string_view name, DateTime defaultValue,
                      bool allowDeltaTimeSeconds) const {
    if (const auto date = TimeUtility::TryParseRFC1123(Get(name))) return *date;
    const std::int64_t seconds = allowDeltaTimeSeconds ? Get(name, std::int64_t{-1}) : -1;
    return seconds >= 0 ? DateTime::UtcNow().AddSeconds(static_cast<double>(seconds))
                        : defaultValue;
}

std::vector<std::string> Headers::GetAll(std::string_view name) const {
    const auto found = _headers.find(NicifyName(name));
    return found == _headers.end() ? std::vector<std::string>() : found->second;
}

int Headers::Count() const {
    std::size_t count = 0;
    for (const auto& [name, values] : _headers) count += values.size();
    return static_cast<int>(count);
}

Headers::const_iterator& Headers::const_iterator::operator++() {
    ++value;
    SkipEmpty();
    return *this;
}

/// A name without values yields no pair.
void Headers::const_iterator::SkipEmpty() {
    while (name != end && value >= name->second.size()) {
        ++name;
        value = 0;
    }
}

bool Headers::IgnoringCase::operator()(std::string_view a, std::string_view b) const {
    const int order = strncasecmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return order != 0 ? order < 0 : a.size() < b.size();
}

// Parsed on every call rather than kept from the last one: the cache would be written by readers,
// and a response's headers may be read on two threads at once.
Headers::ContentType Headers::contentType() const {
    const std::vector<std::string> pieces = Str::Split(Get("Content-Type"), ";");
    ContentType parsed;
    parsed["Content-Type"] = Str::Trim(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const auto [name, value] = Str::Cut(pieces[i], "=");
        parsed[std::string(Str::Trim(name))] = Str::Trim(value);
    }
    return parsed;
}

Headers& Headers::AddAll(const Pairs& list) {
    for (const auto& [name, value] : list) Add(name, value);
    return *this;
}

Headers& Headers::SetAll(const Pairs& list) {
    for (const auto& [name, value] : list) Set(name, value);
    return *this;
}

Headers& Headers::SetAll(const Dictionary& map) {
    for (const auto& [name, values] : map) SetAll(name, values);
    return *this;
}

Headers& Headers::SetAll(std::string_view name, std::vector<std::string> values) {
    _headers[NicifyName(name)] = std::move(values);
    return *this;
}

std::string Headers::ToString() const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : *this) lines.push_back(name + ": " + value);
    return Str::Join(lines, "\n");
}

void Headers::WriteTo(Bytes& output) const {
    PutInteger(output, static_cast<std::int32_t>(_headers.size()));
    for (const auto& [name, values] : _headers) {
        PutText(output, name);
        PutInteger(output, static_cast<std::int32_t>(values.size()));
        for (const std::string& value : values) PutText(output, value);
    }
}

void Headers::ReadFrom(ByteView& input) {
    Clear();
    for (auto names = TakeInteger<std::int32_t>(input); names > 0; --names) {
        const std::string name = TakeText(input);
        for (auto values = TakeInteger<std::int32_t>(input); values > 0; --values) {
            Add(name, TakeText(input));
        }
    }
}

}  // namespace gorath
