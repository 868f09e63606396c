// The profile's choices of hero, skin, skills, deck and name.
#include <algorithm>

#include "service/LocalPlayerManager.h"

namespace gorath {
namespace {

// Skins are compared by address, so the caller must pass the object that the owned entry points
// to. A copy with the same skinID does not match.
bool CanChangeInto(const GorathSelection& hero, const GorathSkinData* skin) {
    return hero.SelectedSkinInfo->skin.get() != skin &&
           std::ranges::any_of(hero.OwnedSkins,
                               [skin](const auto& owned) { return owned->skin.get() == skin; });
}

}  // namespace

void LocalPlayerManager::SelectGorath(const GorathData& gorathData, PlayerCallback callback) {
    // This too compares addresses: a copy of the selected hero's data would not be recognised, and
    // a request would be sent for it.
    if (&gorathData == Model->SelectedGorath->Gorath->gorathData.get()) return Answer(callback);
    Server()->SelectGorath(gorathData.ID,
                           Reply(std::move(callback), [this] { FireOnGorathSelectionChanged(); }));
}

// Choices that would change nothing or are not allowed are dropped without an error. Of three
// choices, one already worn and one not owned, only the third is sent; when none is left the
// caller is answered without a request.
void LocalPlayerManager::SelectOutfits(const SkinChoices& skins, PlayerCallback callback) {
    OrderedMap<int, int> changes;
    for (const auto& [hero, skin] : skins) {
        const auto owned = Model->OwnedGoraths.find(hero);
        if (owned != Model->OwnedGoraths.end() && CanChangeInto(*owned->second, skin))
            changes[hero->ID] = skin->skinID;
    }
    if (changes.empty()) return Answer(callback);
    Server()->SelectOutfits(changes,
                            Reply(std::move(callback), [this] { FireOnGorathSelectionChanged(); }));
}

// Changes the model alone and raises SkillSetChanged; nothing reaches the service until
// SaveSelectedSkills is called.
void LocalPlayerManager::SelectSkillOption(int index, int selection) {
    constexpr int noChoice = -1;
    const int unlocked = Model->SkillUnlockedSoFar;
    // An index must lie below both the number of unlocked skills and the number of skills in the
    // design data. With 3 unlocked out of 5, only 0 to 2 pass.
    if (index < 0 || index >= unlocked || index >= std::ssize(GameData()->Skills)) return;

    std::vector<int>& choices = Model->SelectedGorath->SkillSelections;
    // The list may be shorter than the unlocked count, and writing past its end would be invalid.
    // With one choice stored and 3 unlocked, picking index 2 first extends the list by two entries
    // of -1, then fills the last. It is never shortened here.
    if (std::ssize(choices) < unlocked) choices.resize(unlocked, noChoice);
    // The flag is only ever raised here, so going back to the earlier choice still leads to a
    // save.
    if (choices[index] != selection) SkillSetChanged = true;
    choices[index] = selection;
}

void LocalPlayerManager::SaveSelectedSkills(const GorathSelection& selectedGorath,
                                            const std::vector<int>& skillSelections,
                                            PlayerCallback callback) {
    if (!SkillSetChanged) return Answer(callback);
    // The skills sent are those the caller passes, not read from the model. The flag is lowered
    // while the reply is handled and not at sending, so a second call made before then sends
    // again.
    Server()->SelectSkills(selectedGorath.Gorath->gorathData->ID, skillSelections,
                           Reply(std::move(callback), {}, [this] { SkillSetChanged = false; }));
}

void LocalPlayerManager::SaveDeselectedUnitsAndSpells(const GorathSelection& selectedGorath,
                                                      PlayerCallback callback) {
    // Follows the same pattern as the skills, with a flag of its own, so saving one does not mark
    // the other as saved.
    if (!UnitAndSpellDeselectionChanged) return Answer(callback);
    Server()->DeSelectUnitsAndSpells(
        selectedGorath.Gorath->gorathData->ID, selectedGorath.DeselectedUnits,
        selectedGorath.DeselectedSpells,
        Reply(std::move(callback), {}, [this] { UnitAndSpellDeselectionChanged = false; }));
}

void LocalPlayerManager::AddSeenTip(const std::string& tip, PlayerCallback callback) {
    // The tip enters the model before the request is sent, so showing it again while the reply is
    // on its way does not send it twice.
    const bool isNew = Model->TipsSeen.insert(tip).second;
    if (!isNew) return Answer(callback);
    Server()->AddSeenTip(tip, Reply(std::move(callback)));
}

void LocalPlayerManager::UpdateName(const std::string& name, PlayerCallback callback) {
    if (name == Model->Name) return Answer(callback);
    Server()->UpdateName(name, Reply(std::move(callback), [this] { FireOnNameChanged(); }));
}

void LocalPlayerManager::UpdateFacebookFriends(const std::vector<std::string>& friends,
                                               PlayerCallback callback) {
    // The friends list has no event of its own; the tournament's listeners are told instead.
    Server()->UpdateFacebookFriends(
        friends, Reply(std::move(callback), [this] { FireOnTournamentChanged(); }));
}

}  // namespace gorath
