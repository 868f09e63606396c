/*
 * Turns a list of converters and a null flag into the contexts that ToJson and FromJson work by.
 * Dates depend on one flag, which the date converter's own writers set as well.
 */
#include "backend/json/JsonSettings.h"

#include <algorithm>

namespace gorath {

bool UniversalDateTimeConverter::CanConvert(const std::type_info& type) {
    return type == typeid(DateTime) || type == typeid(std::optional<DateTime>) ||
           type == typeid(DateTimeOffset) || type == typeid(std::optional<DateTimeOffset>);
}

Json UniversalDateTimeConverter::WriteJson(const DateTime& value) {
    return ToJson(value, {.universalDates = true});
}

Json UniversalDateTimeConverter::WriteJson(const DateTimeOffset& value) {
    return ToJson(value, {.universalDates = true});
}

bool JsonSerializerSettings::Uses(JsonConverter converter) const {
    return std::ranges::count(converters, converter) > 0;
}

WriteContext JsonSerializerSettings::ForWriting() const {
    // Only the date converter is looked up here, so listing StringEnum changes nothing in the
    // context.
    return {.nullMembers = !omitNullValues,
            .universalDates = Uses(JsonConverter::UniversalDateTime)};
}

ReadContext JsonSerializerSettings::ForReading() const {
    ReadContext context;
    context.universalDates = Uses(JsonConverter::UniversalDateTime);
    return context;
}

JsonSerializerSettings& JsonSettings::defaultSettings() {
    // Initialised once even if threads race to it; a later change through the reference must not
    // overlap a use on another thread.
    static JsonSerializerSettings settings{
        .converters = {JsonConverter::UniversalDateTime, JsonConverter::StringEnum},
        .omitNullValues = true,
    };
    return settings;
}

}  // namespace gorath
