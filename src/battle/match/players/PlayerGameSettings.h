#pragma once

#include <string>
#include <vector>

namespace gorath {

struct TutorialMatchData;
struct UpgradeablesConstantsProperties;

/// One player's configuration for one match. Each peer sends its players' settings to the other,
/// all but ZoneID.
struct PlayerGameSettings {
    PlayerGameSettings() = default;
    /// The local player's record, built from the profile. The id is given once the room is joined.
    PlayerGameSettings(std::string username, std::string countryID, float matchmakingRating,
                       int gorathID, int gorathSkinID, int startingHealth, int maxMana,
                       int numManaBundles, int maxManaBundles, int numGorathPowers,
                       int maxGorathPowers, std::vector<int> units, std::vector<int> spells,
                       int ancientUnit, int ancientUnitLevel, std::vector<int> skillPoints,
                       float matchingAIDifficulty, std::string aiUsername, std::string aiCountryID,
                       int aiRating, int ZoneID, int level, int islandSkinID);
    /// One side of a tutorial match: the hero, deck and difficulty come from its rules, the rest
    /// as given. The computer's side is named by the match and goes easier on a losing player.
    PlayerGameSettings(const TutorialMatchData& tutorialMatchData, std::string username,
                       std::string countryID, bool isAI, int gorathSkinID, int startingHealth,
                       int maxMana, int numManaBundles, int maxManaBundles, int numGorathPowers,
                       int maxGorathPowers, int ancientUnit, std::vector<int> skillPoints);
    /// A record as another peer announced it.
    PlayerGameSettings(int playerID, std::string username, std::string countryID,
                       float matchmakingRating, int gorathID, int gorathSkinID, int startingHealth,
                       int maxMana, int numManaBundles, int maxManaBundles, int numGorathPowers,
                       int maxGorathPowers, std::vector<int> units, std::vector<int> spells,
                       int ancientUnit, int ancientUpgrade, std::vector<int> skillPoints, bool isAI,
                       float matchingAIDifficulty, std::string aiUsername, std::string aiCountryID,
                       int aiRating, int level, int islandSkinID);

    /// A computer opponent about as strong as the local player, with a random or a given hero.
    static PlayerGameSettings CreateAI(const PlayerGameSettings& localPlayerGameSettings);
    static PlayerGameSettings CreateAI(const PlayerGameSettings& localPlayerGameSettings,
                                       int gorathID);
    /// `startingValue` moved by at most `difference` upgrade steps, within what upgrades can reach.
    static int DifferantiateAIUpgradeConstants(
        int startingValue, const UpgradeablesConstantsProperties& constantProperties,
        int difference);
    /// A random integer from -diff to diff, both included.
    static int GetRandomDifference(int diff);

    template <class References>
    static std::vector<int> OrbRefToID(const References& orbs) {
        std::vector<int> ids;
        for (const auto& orb : orbs) ids.push_back(orb.orbID);
        return ids;
    }

    /// Whether this is the human at this peer. The last answer stands once the room is gone.
    bool isLocalPlayer() const;
    void SetPlayerID(int id) { playerID = id; }
    void ActivateAI() { isAI = true; }
    /// Switches to the next hero and its whole deck. True when that wrapped round to the first.
    bool SetNextAIGorath();

    std::string username{};
    std::string countryID{};
    float matchmakingRating = 0;
    /// Online, the actor number of the peer that owns the player.
    int playerID = 0;
    int gorathID = 0;
    int gorathSkinID = 0;
    int islandSkinID = 0;
    bool isAI = false;
    /// How well a computer opponent of this player plays, 0..1.
    float matchingAIDifficulty = 0;
    int startingHealth = 0;
    int maxMana = 0;
    /// Mana potions owned, and the most that one match allows; likewise hero powers.
    int numManaBundles = 0;
    int maxManaBundles = 0;
    int numGorathPowers = 0;
    int maxGorathPowers = 0;
    std::vector<int> units{};
    std::vector<int> spells{};
    /// A unit id, or -1 for none.
    int ancientUnit = 0;
    int ancientUnitUpgrade = 0;
    /// Per row of the skill tree, which of its two skills is chosen. Lists here are values and
    /// never missing: one that was never filled is empty.
    std::vector<int> skillPoints{};
    /// The identity to give a computer opponent of this player.
    std::string aiUsername{};
    std::string aiCountryID{};
    int Level = 0;
    int ZoneID = 0;
    int aiMatchmakingRating = 0;
    mutable bool _isLocalPlayer = false;
};

}  // namespace gorath
