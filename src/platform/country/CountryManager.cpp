/*
 * Derives a country from the device's locale and wraps the CountryData lookups so that callers get
 * a value instead of a null pointer.
 */
#include "platform/country/CountryManager.h"

#include "base/Log.h"
#include "base/text/Str.h"
#include "platform/device/DeviceUtility.h"

namespace gorath::CountryManager {

std::string GetContryCodeFromLocale(std::string_view deviceLocale) {
    const std::vector<std::string> parts =
        Str::Split(Str::Replace(Str::ToLower(Str::Trim(deviceLocale)), "-", "_"), "_");
    // "en-US" splits into "en" and "us" and gives "us". "fr" has one part and "zh-Hans-CN" three,
    // so both give an empty code.
    return parts.size() == 2 ? parts[1] : std::string();
}

std::string GetDefaultCountryCodeFromDevice() {
    const std::string code = GetContryCodeFromLocale(DeviceUtility::GetLocale());
    const Country* country = CountryData::GetCountryForID(code);
    // This lookup needs a lower-case code, which the locale parser has already produced.
    if (!country) country = CountryData::GetMotherCountryForCountryID(code);
    return country ? Str::ToUpper(country->countryCode) : "US";
}

std::string GetFlagForCountryID(std::string_view countryID) {
    const Country* country = CountryData::GetCountryForID(countryID);
    return country ? country->flag : std::string();
}

Country GetCountryForCountryID(std::string_view countryID) {
    if (const Country* country = CountryData::GetCountryForID(countryID)) return *country;
    Log::Error("CountryManager: GetCountryForCountryID: country not found!");
    return {};
}

}  // namespace gorath::CountryManager
