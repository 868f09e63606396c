#pragma once

#include "base/math/Vector3.h"
#include "base/reflect/Fields.h"
#include "gamedata/IGorathEditorDataObject.h"
#include "gamedata/ILocalizedDataObject.h"
#include "gamedata/heroes/GorathSkinData.h"
#include "gamedata/meta/MetaConstants.h"
#include "gamedata/orbs/OrbType.h"
#include "gamedata/spells/SpellReference.h"
#include "gamedata/units/UnitReference.h"

#include <memory>
#include <string>
#include <vector>

namespace gorath {

struct IOrbData;

/// The design record of a hero: its deck, power, skins, price and poses in the menus.
struct GorathData : IGorathEditorDataObject,
                    ILocalizedDataObject,
                    std::enable_shared_from_this<GorathData> {
    static void Describe(Fields<GorathData>& fields);

    int gorathEditorDataID() const override { return ID; }
    std::string gorathEditorDataName() const override { return referenceName; }
    void InitStrings() override;
    std::string localizedName() const;
    std::string localizedDescription() const;
    std::shared_ptr<GorathData> Clone() const { return std::make_shared<GorathData>(*this); }

    std::vector<int> GetAllowedOrbIDs(OrbType orbType) const;
    /// The records of those ids, with null for an id that the design data lacks.
    std::vector<IOrbData*> GetOrbs(OrbType orbType) const;

    /// The hero's pack and models are named after it.
    std::string referenceName = "New Gorath";
    SpellReference specialPower;
    int ID = 0;
    int selectorOrder = 0;
    /// Hidden from players.
    bool isDevGorath = true;
    int version = 0;
    std::string packName;
    std::vector<std::shared_ptr<GorathSkinData>> skins;
    std::vector<UnitReference> units;
    std::vector<SpellReference> spells;
    /// The pose in the hero carousel.
    Vector3 normalizedRotation;
    Vector3 normalizedPosition;
    Vector3 normalizedlScale{1, 1, 1};
    /// The pose on the story frames.
    Vector3 statisticsUiPosition;
    Vector3 statisticsUiRotation;
    Vector3 statisticsUiScale{1, 1, 1};
    /// The pose on the main menu.
    Vector3 HQPosition;
    Vector3 HQRotation;
    Vector3 HQScale{1, 1, 1};
    std::string LocalizedNameId;
    std::string LocalizedDescriptionId;
    PriceList prices;
};

}  // namespace gorath
