/*
 * Checks what a spell record derives from its effects and its ID. Small builders make effects with
 * just the fields a test needs, and SpellOf puts them into a UnitSpellData in the given order.
 * That order matters, because the duration depends on which effect comes first.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "battle/match/spells/effects/SpellEffectFreeze.h"
#include "battle/match/spells/effects/SpellEffectRoots.h"
#include "battle/match/spells/effects/SpellEffectStatChange.h"
#include "battle/match/spells/effects/SpellEffectStun.h"
#include "gamedata/spells/CannonSpellData.h"
#include "gamedata/spells/UnitSpellData.h"

namespace gorath {
namespace {

std::shared_ptr<SpellEffect> Change(DestructibleStatType stat, float duration) {
    auto effect = std::make_shared<SpellEffectStatChange>();
    effect->stat = stat;
    effect->duration = duration;
    return effect;
}

// Works for any effect type with a default constructor and a duration; the caller names the type,
// since it cannot be deduced from the argument.
template <class Freeze>
std::shared_ptr<SpellEffect> Hold(float duration) {
    auto effect = std::make_shared<Freeze>();
    effect->duration = duration;
    return effect;
}

UnitSpellData SpellOf(std::vector<std::shared_ptr<SpellEffect>> effects) {
    UnitSpellData spell;
    spell.effects = std::move(effects);
    return spell;
}

TEST(SpellRecordTest, TheDurationIsTheLongestChangeUntilTheFirstHold) {
    constexpr auto speed = DestructibleStatType::AttackSpeed;
    // Stat changes compete by length, so 3 and 5 give 5. The first hold settles the result
    // whatever stands around it: a change of 8 before a freeze of 2 gives 2, and in the last case
    // the stun's 4 wins over both the earlier 1 and the later freeze of 9. A record without
    // effects gives 0.
    const struct {
        std::vector<std::shared_ptr<SpellEffect>> effects;
        float duration;
    } cases[] = {
        {{}, 0},
        {{Change(speed, 3), Change(speed, 5)}, 5},
        {{Change(speed, 8), Hold<SpellEffectFreeze>(2)}, 2},
        {{Hold<SpellEffectRoots>(2), Change(speed, 8)}, 2},
        {{Change(speed, 1), Hold<SpellEffectStun>(4), Hold<SpellEffectFreeze>(9)}, 4},
    };
    for (const auto& [effects, duration] : cases) {
        EXPECT_EQ(SpellOf(effects).GetDuration(), duration) << effects.size() << " effects";
    }
    EXPECT_EQ(CannonSpellData().GetDuration(), 0);
}

TEST(SpellRecordTest, EffectQueriesTellKindsAndStatsApart) {
    const UnitSpellData rooting = SpellOf({Hold<SpellEffectRoots>(2)});
    EXPECT_TRUE(rooting.HasEffect<SpellEffectRoots>());
    EXPECT_FALSE(rooting.HasEffect<SpellEffectFreeze>()) << "a derived kind is not the kind";

    const UnitSpellData slowing = SpellOf({Change(DestructibleStatType::MovementSpeed, 3)});
    EXPECT_TRUE(slowing.HasStatChangeEffect(DestructibleStatType::MovementSpeed));
    EXPECT_FALSE(slowing.HasStatChangeEffect(DestructibleStatType::Damage));
}

TEST(SpellRecordTest, KeysAndEditorNameComeFromTheIdUnlessGiven) {
    UnitSpellData plain;
    plain.ID = 7;
    // The ID must be set first, because InitStrings builds the keys from it.
    plain.InitStrings();
    EXPECT_EQ(plain.LocalizedNameId, "SPELL_7_NAME");
    EXPECT_EQ(plain.LocalizedDescriptionId, "SPELL_7_DESCRIPTION");

    CannonSpellData named;
    named.ID = 12;
    named.LocalizedNameId = "CAPTURE";
    // A key that is already set stays, and the empty one beside it is still filled in. The editor
    // name follows the ID and does not take up the given name key.
    named.InitStrings();
    EXPECT_EQ(named.LocalizedNameId, "CAPTURE");
    EXPECT_EQ(named.LocalizedDescriptionId, "SPELL_12_DESCRIPTION");
    EXPECT_EQ(named.gorathEditorDataName(), "12 - New Spell");
}

}  // namespace
}  // namespace gorath
