#pragma once

namespace gorath {

struct TutorialRuleData;

/// The rules that a scripted match bends for the players' villages and resources. The match
/// answers them and hands its answer to `Use` when the battle is assembled; the default is a
/// normal match.
class MatchRules {
public:
    virtual ~MatchRules() = default;

    /// The rules in use; never null.
    static const MatchRules& current();
    /// Null restores the default.
    static void Use(const MatchRules* rules);

    /// The scripted match's rules, with its starting health and mana; null in a normal match.
    virtual const TutorialRuleData* tutorialRules() const { return nullptr; }
    /// Whether the villages take no damage for now.
    virtual bool areVillagesProtected() const { return false; }
};

}  // namespace gorath
