#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorath {

struct Country {
    std::string name;
    /// The name of its flag's sprite.
    std::string flag;
    /// Two letters, in lower case.
    std::string countryCode;
};

}  // namespace gorath

/// The countries that the game knows. Safe from any thread.
namespace gorath::CountryData {

/// In the order of their English names.
const std::vector<Country>& getListOfCountries();

/// The code may be in either case. Null when there is no such country.
const Country* GetCountryForID(std::string_view id);

/// The country whose flag a small territory flies. The code must be in lower case.
const Country* GetMotherCountryForCountryID(std::string_view countryID);

}  // namespace gorath::CountryData
