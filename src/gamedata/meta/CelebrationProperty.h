#pragma once

#include "base/reflect/Fields.h"

#include <string>

namespace gorath {

/// The sprite and texts with which one kind of reward is celebrated.
struct CelebrationProperty {
    static void Describe(Fields<CelebrationProperty>& fields);

    std::string localizedTitleStringOne() const;
    std::string localizedTitleStringMultiple() const;
    std::string localizedPrizeString() const;
    std::string localizedDescriptionString() const;
    std::string localizedTapToString() const;
    /// Nothing to prepare: its keys are written in full in the design data, and the texts are
    /// looked up each time they are read.
    void InitStrings() {}

    std::string spriteName;
    std::string titleStringOneID;
    std::string titleStringMultipleID;
    std::string prizeStringID;
    std::string descriptionStringID;
    std::string tapToStringID;
};

}  // namespace gorath
