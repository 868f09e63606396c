#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/country/CountryData.h"

/// The player's country, and lookups that always have an answer. It keeps no state, so a namespace
/// stands in for a single shared instance.
namespace gorath::CountryManager {

using CountryData::getListOfCountries;

/// "us" for "en-US" or "en_us". Empty unless the locale has exactly two parts.
std::string GetContryCodeFromLocale(std::string_view deviceLocale);

/// In upper case. A territory counts as its mother country, and anything unknown as "US".
std::string GetDefaultCountryCodeFromDevice();

/// Empty for an unknown code.
std::string GetFlagForCountryID(std::string_view countryID);
/// For an unknown code, logs and gives an empty record.
Country GetCountryForCountryID(std::string_view countryID);

}  // namespace gorath::CountryManager
