#pragma once

#include <memory>
#include <vector>

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "gamedata/tuning/AIProfileData.h"

namespace gorath {

class Orb;
class PlayerController;

/// Plays a player through the same remote calls as a human would. At every mana tick it considers
/// a potion, the hero power and one orb; AIMainTactic says which plays are worth making.
class AIController : public Component {
public:
    /// The design data's first profile, or a default one when it has none.
    static const AIProfileData& Profile();

    void Init(PlayerController* driven);
    void BattleEnded();

    void SetNextManaPotionTime();
    void SetNextGorathPowerTime();
    void SetNextOrbActivationTime();
    /// Shortens a wait by one percent for each point of village health lost.
    float CalculateModifiedTime(float delaySpan) const;
    /// The unit hand, then the spell hand, with their empty slots.
    std::vector<std::shared_ptr<Orb>> GetOrbs() const;
    /// A pair of the profile, read at this difficulty.
    float AtDifficulty(Vector2 pair) const { return AIProfileData::Lerp(pair, difficulty); }

    float difficulty = 0;
    AIProfileData aiProfile;
    double nextManaPotionTime = 0;
    double nextGorathPowerTime = 0;
    double nextActivationTime = 0;

private:
    Task CoEvaluate();
    bool MayAct() const;
    void ConsiderManaPotion();
    void ConsiderGorathPower();
    void ConsiderOrbs();
    /// The hand slot that holds the orb; -1 once it has left the hand.
    int SlotOf(const Orb& orb) const;
    double NextSpecialOrbTime() const;

    Task CoGreet();
    Task CoAnswerEmote();
    void OnEmoteReceived(int emoteID);
    float Hesitation() const;

    Ref<PlayerController> player;
    Vector2 emoteHesitation;
    TaskHandle evaluation;
};

}  // namespace gorath
