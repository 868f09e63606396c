#pragma once

#include <vector>

#include "battle/hud/specials/SpecialOrbType.h"
#include "engine/scene/Component.h"

namespace gorath {

class UIChargeStashController;
class UIChargeTokenController;

/// The arc of tokens round a special orb, one for each charge of this match. They fly out of the
/// stash at the start, and those that are left fly back at the end.
class UIChargeTokenManager : public Component {
public:
    static void Describe(Fields<UIChargeTokenManager>& fields);

    /// A count that hides the whole arc.
    static constexpr int hidden = -1;

    void Init(SpecialOrbType type);
    void AnimateIn(bool showChargeAnimation);
    void AnimateOut();
    /// Lights the first `count` tokens. The animation is that of the last of them.
    void SetNumberOfChargeTokens(int count, ChargeTokenAnimationType chargeTokenAnimation);

private:
    void CreateTokens();
    Task CoFillIn();
    Task CoReturn();
    /// Shows the charges owned, plus `modifier`.
    Task UpdateStash(int modifier, float delay);
    void StopTrails();

    Ref<UIChargeTokenController> chargeTokenPrefab;
    Ref<UIChargeStashController> chargeTokenStash;
    float placementRadius = 77;

    std::vector<Ref<UIChargeTokenController>> chargeTokens;
    SpecialOrbType orbType = SpecialOrbType::None;
    bool isAnimatedIn = false;
};

}  // namespace gorath
