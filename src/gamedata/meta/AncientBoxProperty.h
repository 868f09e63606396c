#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/ILocalizedDataObject.h"

#include <string>

namespace gorath {

/// The name and looks of one kind of reward box.
struct AncientBoxProperty : ILocalizedDataObject {
    static void Describe(Fields<AncientBoxProperty>& fields);

    void InitStrings() override;
    std::string localizedName() const;
    std::string localizedDescription() const;

    std::string ID;
    std::string ResourceName;
    std::string Icon;
    std::string LocalizedNameId;
    std::string LocalizedDescriptionId;
};

}  // namespace gorath
