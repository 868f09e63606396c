#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "backend/http/Request.h"
#include "base/reflect/Fields.h"
#include "base/text/Utf8.h"
#include "base/time/DateTime.h"
#include "base/time/DateTimeOffset.h"

namespace gorath {

/// Keeps every date as UTC round-trip text with seven decimals, and reads a date without a zone as
/// UTC. A date with an offset is written and read at offset zero. Only text is a date: null and
/// every other token are refused.
struct UniversalDateTimeConverter {
    /// Dates with and without an offset, and optional ones.
    static bool CanConvert(const std::type_info& type);
    static Json WriteJson(const DateTime& value);
    static Json WriteJson(const DateTimeOffset& value);
    /// `DateTime` or `DateTimeOffset`. Raises `JsonError`.
    template <class T = DateTime>
    static T ReadJson(const Json& json) {
        ReadContext context;
        context.universalDates = true;
        return FromJson<T>(json, context);
    }
};

/// The converters that a serializer setting can list.
enum class JsonConverter {
    /// `UniversalDateTimeConverter`.
    UniversalDateTime,
    /// Enumerations by member name. They are never written otherwise here, so this one is listed
    /// only to say so.
    StringEnum,
};

/// How one write or read of the backend library treats dates and null members.
struct JsonSerializerSettings {
    bool Uses(JsonConverter converter) const;
    WriteContext ForWriting() const;
    ReadContext ForReading() const;

    std::vector<JsonConverter> converters;
    bool omitNullValues = false;
};

}  // namespace gorath

/// How the backend library writes and reads JSON: enumerations by name, no null members, and every
/// date as UTC round-trip text.
namespace gorath::JsonSettings {

/// Made on first use and kept for the run; assigning to it changes every later write and read
/// that is given no settings of its own.
JsonSerializerSettings& defaultSettings();

template <class T>
std::string Serialize(const T& value, JsonStyle formatting = JsonStyle::Indented,
                      const JsonSerializerSettings* serializerSettings = nullptr) {
    const JsonSerializerSettings& settings =
        serializerSettings ? *serializerSettings : defaultSettings();
    return ToJson(value, settings.ForWriting()).ToString(formatting);
}

/// Raises `JsonError`. An empty text, like "null", gives the default value.
template <class T>
T Deserialize(std::string_view text, const JsonSerializerSettings* serializerSettings = nullptr) {
    const JsonSerializerSettings& settings =
        serializerSettings ? *serializerSettings : defaultSettings();
    text = Utf8::WithoutByteOrderMark(text);
    return FromJson<T>(text.empty() ? Json() : Json::Parse(text), settings.ForReading());
}

}  // namespace gorath::JsonSettings

/// Records as the bodies of requests and responses. Without settings of their own they use
/// `JsonSettings::defaultSettings`.
namespace gorath::JsonHTTPExtensions {

template <class T>
Request& WithJsonContent(Request& request, const T& jsonData,
                         JsonStyle formatting = JsonStyle::Indented,
                         const JsonSerializerSettings* serializerSettings = nullptr) {
    return request.WithContent(JsonSettings::Serialize(jsonData, formatting, serializerSettings),
                               "application/json");
}

template <class T>
T ParseJson(const Response& response, const JsonSerializerSettings* serializerSettings = nullptr) {
    return JsonSettings::Deserialize<T>(response.ToString(), serializerSettings);
}

/// Empty when there is no response, or its body is no `T`.
template <class T>
std::optional<T> TryParseJson(const Response* response,
                              const JsonSerializerSettings* serializerSettings = nullptr) {
    try {
        return response ? ParseJson<std::optional<T>>(*response, serializerSettings) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace gorath::JsonHTTPExtensions
