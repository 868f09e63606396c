#pragma once

#include <cstddef>
#include <limits>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/reflect/Enum.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

class AbilityEffect;
class IDestructibleController;
class PlayerController;
struct SpellData;
class UnitController;

/// Tells the classes of conditions apart; every unit asks for several of them in every step.
enum class ConditionKind {
    Stat,
    CaptureSpeed,
    Freeze,
    Root,
    Stun,
    SpellShield,
    Immobilize,
    Tangibleness,
    ImmuneToBoulder
};
inline constexpr std::size_t conditionKindCount =
    static_cast<std::size_t>(ConditionKind::ImmuneToBoulder) + 1;

GORATH_NAMED_ENUM(ConditionClass, None, ImmuneToBoulder);

/// The design record that made a condition. Converts from either, so one constructor serves both.
struct ConditionSource {
    ConditionSource(const SpellData& spell) : spellData(&spell) {}
    ConditionSource(const AbilityEffect& effect) : abilityEffect(&effect) {}

    const SpellData* spellData = nullptr;
    const AbilityEffect* abilityEffect = nullptr;
};

/// Whom a condition acts on. By default that is its carrier alone.
struct ConditionReach {
    /// The players whose units it also covers, seen from the carrier.
    PlayerTargetType aura = PlayerTargetType::None;
    LaneTargetType auraLane = LaneTargetType::Targeted;
    /// The carrier itself is left out.
    bool ignoreSelf = false;
};

/// A status effect with an end time on the match clock. Every peer makes the same conditions, so
/// they never travel.
class DestructibleCondition : public ConditionSource, public ConditionReach {
public:
    using ConditionClasses = ConditionClass;
    enum class CondtionCause { None, Spell, Ability };

    /// The duration of a condition that lasts until it is removed.
    static constexpr float forever = std::numeric_limits<float>::max();

    virtual ~DestructibleCondition() = default;

    /// Whether this is a T; a root and a stun are also freezes.
    template <class T>
    bool Is() const {
        if constexpr (T::classKind == ConditionKind::Freeze) {
            return kind == ConditionKind::Freeze || kind == ConditionKind::Root ||
                   kind == ConditionKind::Stun;
        }
        return kind == T::classKind;
    }
    template <class T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(this) : nullptr;
    }

    CondtionCause conditionCause() const {
        return spellData ? CondtionCause::Spell : CondtionCause::Ability;
    }

    /// By default, once the match clock has passed `endTime`.
    virtual bool IsExpired() const;
    /// Called when it has run out, before it is taken off its carrier.
    virtual void OnExpired() {}
    /// Called when it takes the place of an older condition of exactly its kind.
    virtual void OnReplace(const DestructibleCondition& /*older*/) {}

    /// Whether its aura reaches from `carrier` to `target`.
    bool Covers(const IDestructibleController& carrier,
                const IDestructibleController& target) const;
    /// Whether the unit spell that `caster` made it with is aimed at `player`'s units.
    bool SpellReaches(const PlayerController* caster, const PlayerController& player) const;

    /// Asks whatever shows this condition for a one-off reaction, numbered by `i`. The carrier's
    /// controller passes it on for as long as the condition is on its list.
    void TriggerConditionEffect(int i) const { OnConditionTriggered(*this, i); }
    Event<const DestructibleCondition&, int> OnConditionTriggered;

    const ConditionKind kind;
    /// Its strength; the meaning depends on the kind.
    float amount;
    double endTime;
    bool permanent;
    /// The unit that it belongs to or comes from; may be null.
    Ref<UnitController> owner;

protected:
    DestructibleCondition(ConditionKind kind, ConditionSource source, float amount, double duration,
                          ConditionReach reach = {}, UnitController* owner = nullptr);

    /// For conditions that a unit keeps up: it has one, and that unit is no longer active.
    bool HasLostOwner() const;

private:
    int ownerActivationCount;
};

}  // namespace gorath
