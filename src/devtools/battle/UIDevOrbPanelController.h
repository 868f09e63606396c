#pragma once

#include <vector>

#include "foundation/singletons/Monoton.h"
#include "gamedata/orbs/OrbType.h"

namespace gorath {

struct IOrbData;
class PlayerController;
class UIDevOrbController;

/// In a developer match it replaces the hand, with a card for every orb of the player's hero.
class UIDevOrbPanelController : public Monoton<UIDevOrbPanelController> {
public:
    static void Describe(Fields<UIDevOrbPanelController>& fields);

    void Init(const PlayerController& player);

    /// The hero's own with its power, and every ancient, in the order of the design data.
    static std::vector<const IOrbData*> GetOrbs(const PlayerController& player, OrbType orbType);

private:
    void CreateOrbs(const std::vector<const IOrbData*>& orbs, Transform* parent);

    Ref<UIDevOrbController> uiDevOrbPrefab;
    Ref<Transform> unitParent;
    Ref<Transform> spellParent;
    /// Inactive until `Init`.
    Ref<GameObject> tray;
    /// Each parent's children are rows, which fill one after another, so that a hero with many
    /// orbs wraps onto the next row instead of running off the screen.
    int cardsPerRow = 9;
};

}  // namespace gorath
