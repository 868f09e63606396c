/*
 * Fills the developers' tray with a card for each orb a hero may use. Init shows the tray, then
 * for units and spells in turn GetOrbs filters the design data and CreateOrbs lays the result out
 * in the rows under that type's parent.
 */
#include "devtools/battle/UIDevOrbPanelController.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "devtools/battle/UIDevOrbController.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

// Walks the definitions rather than the IDs, so their order is kept and an ID allowed twice still
// gives one card. With definitions 4, 7 and 9, where 9 is ancient and only 7 is allowed, it
// returns 7 and 9. The pointers do not own the orbs, so the definitions must outlive them.
std::vector<const IOrbData*> Offered(const auto& definitions, const std::vector<int>& allowedIDs) {
    std::vector<const IOrbData*> offered;
    for (const auto& orb : definitions) {
        if (orb->orbIsAncient() || std::ranges::count(allowedIDs, orb->orbID()) > 0)
            offered.push_back(orb.get());
    }
    return offered;
}

}  // namespace

void UIDevOrbPanelController::Describe(Fields<UIDevOrbPanelController>& fields) {
    fields.Base<Component>();
    fields.Add("uiDevOrbPrefab", &UIDevOrbPanelController::uiDevOrbPrefab);
    fields.Add("unitParent", &UIDevOrbPanelController::unitParent);
    fields.Add("spellParent", &UIDevOrbPanelController::spellParent);
    fields.Add("tray", &UIDevOrbPanelController::tray);
    fields.Add("cardsPerRow", &UIDevOrbPanelController::cardsPerRow);
}
GORATH_REGISTER(UIDevOrbPanelController);

void UIDevOrbPanelController::Init(const PlayerController& player) {
    tray->SetActive(true);
    CreateOrbs(GetOrbs(player, OrbType::Unit), unitParent);
    CreateOrbs(GetOrbs(player, OrbType::Spell), spellParent);
}

std::vector<const IOrbData*> UIDevOrbPanelController::GetOrbs(const PlayerController& player,
                                                              OrbType orbType) {
    // A copy, so the power's ID added below does not reach the hero's data.
    std::vector<int> allowedIDs = player.gorathData()->GetAllowedOrbIDs(orbType);
    if (orbType == OrbType::Unit) return Offered(InterfaceStaticData::units(), allowedIDs);
    // The power is a spell: among the units its id may name some other orb altogether, which the
    // hero is not given.
    allowedIDs.push_back(player.gorathData()->specialPower.orbID);
    return Offered(InterfaceStaticData::spells(), allowedIDs);
}

void UIDevOrbPanelController::CreateOrbs(const std::vector<const IOrbData*>& orbs,
                                         Transform* parent) {
    const std::vector<Ref<Transform>> rows = parent->children();
    for (std::size_t i = 0; i < orbs.size(); ++i) {
        // With 9 cards per row and two rows, card 8 ends the first row, card 9 opens the second,
        // and card 20 still goes there, as the last row takes all the rest. The parent needs at
        // least one row, and cardsPerRow must be above zero.
        const Ref<Transform> row = rows.at(std::min(i / cardsPerRow, rows.size() - 1));
        // Done only as a card arrives, so a row that gets none is left as the layout has it.
        row->gameObject()->SetActive(true);
        const Ref<UIDevOrbController> card = Instantiate(uiDevOrbPrefab, row.get());
        card->transform()->SetLocalScale(Vector3::one);
        card->transform()->SetLocalPosition(Vector3::zero);
        card->gameObject()->SetName(orbs[i]->orbReferenceName() + "Card");
        card->Init(*orbs[i]);
    }
}

}  // namespace gorath
