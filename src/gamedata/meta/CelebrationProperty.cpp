/*
 * Registers the sprite name and text keys of a celebration and looks the texts up on demand. The
 * getters pass the stored keys on unchanged and cache nothing, so a changed key takes effect at
 * the next call. No default key is derived here, which means that the design data has to supply
 * all five.
 */
#include "gamedata/meta/CelebrationProperty.h"

#include "foundation/text/Strings.h"

namespace gorath {

void CelebrationProperty::Describe(Fields<CelebrationProperty>& fields) {
    fields.Add("spriteName", &CelebrationProperty::spriteName);
    fields.Add("titleStringOneID", &CelebrationProperty::titleStringOneID).Names("text");
    // Kept apart from the title for one item, so that the two wordings can be translated
    // independently.
    fields.Add("titleStringMultipleID", &CelebrationProperty::titleStringMultipleID).Names("text");
    fields.Add("prizeStringID", &CelebrationProperty::prizeStringID).Names("text");
    fields.Add("descriptionStringID", &CelebrationProperty::descriptionStringID).Names("text");
    fields.Add("tapToStringID", &CelebrationProperty::tapToStringID).Names("text");
}

std::string CelebrationProperty::localizedTitleStringOne() const {
    return Strings::Get(titleStringOneID);
}

std::string CelebrationProperty::localizedTitleStringMultiple() const {
    return Strings::Get(titleStringMultipleID);
}

std::string CelebrationProperty::localizedPrizeString() const {
    return Strings::Get(prizeStringID);
}

std::string CelebrationProperty::localizedDescriptionString() const {
    return Strings::Get(descriptionStringID);
}

std::string CelebrationProperty::localizedTapToString() const {
    return Strings::Get(tapToStringID);
}

}  // namespace gorath
