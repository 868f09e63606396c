#pragma once

#include <string>
#include <vector>

namespace gorath {
class Json;
}

namespace gorath::drive {

/// Everything in a design-data document that the game would trip over: unknown fields, ids and text
/// keys that name nothing, and broken rules such as a deck too small for the hand. `texts` is the
/// table of the default language.
std::vector<std::string> FindDesignDataMistakes(const Json& document, const Json& texts);

}  // namespace gorath::drive
