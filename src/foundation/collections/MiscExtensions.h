#pragma once

#include <string_view>

#include "base/reflect/Enum.h"
#include "foundation/SafeInvoke.h"

namespace gorath::MiscExtensions {

using gorath::SafeInvoke;

/// The member of exactly that name, case included, or else `defaultValue`.
template <NamedEnum TEnum>
TEnum ToEnum(std::string_view strEnumValue, TEnum defaultValue) {
    const std::optional<TEnum> member = ParseEnum<TEnum>(strEnumValue);
    return member && EnumName(*member) == strEnumValue ? *member : defaultValue;
}

}  // namespace gorath::MiscExtensions
