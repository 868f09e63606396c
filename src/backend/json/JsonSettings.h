#pragma once

#include <optional>
#include <string>

#include "backend/http/Request.h"
#include "base/reflect/Fields.h"
#include "base/text/Utf8.h"

/// How the backend library writes and reads JSON: enumerations by name, no null members, and every
/// date as UTC round-trip text.
namespace gorath::JsonSettings {

template <class T>
std::string Serialize(const T& value, JsonStyle formatting = JsonStyle::Indented) {
    return ToJson(value, {.universalDates = true}).ToString(formatting);
}

/// Raises `JsonError`. An empty text, like "null", gives the default value.
template <class T>
T Deserialize(std::string_view text) {
    ReadContext context;
    context.universalDates = true;
    text = Utf8::WithoutByteOrderMark(text);
    return FromJson<T>(text.empty() ? Json() : Json::Parse(text), context);
}

}  // namespace gorath::JsonSettings

/// Records as the bodies of requests and responses.
namespace gorath::JsonHTTPExtensions {

template <class T>
Request& WithJsonContent(Request& request, const T& jsonData,
                         JsonStyle formatting = JsonStyle::Indented) {
    return request.WithContent(JsonSettings::Serialize(jsonData, formatting), "application/json");
}

template <class T>
T ParseJson(const Response& response) {
    return JsonSettings::Deserialize<T>(response.ToString());
}

/// Empty when there is no response, or its body is no `T`.
template <class T>
std::optional<T> TryParseJson(const Response* response) {
    try {
        return response ? ParseJson<std::optional<T>>(*response) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace gorath::JsonHTTPExtensions
