#pragma once

#include <string>
#include <string_view>

#include "platform/country/CountryManager.h"

/// The helpers that code outside the country service reaches for.
namespace gorath::Utils {

/// The country part of a locale, in lower case; the same rule as the country service's.
inline std::string GetContryCodeFromLocale(std::string_view deviceLocale) {
    return CountryManager::GetContryCodeFromLocale(deviceLocale);
}

}  // namespace gorath::Utils
