/*
 * Turns clicked choices into a match and starts it. The handlers of the choice buttons change only
 * fields, such as the two sides' indices, the charge counts and the difficulty; Update redraws
 * labels and hero stands from those fields each frame until a start. A start button first runs
 * DisableUI, which stores heroes and difficulty and freezes the lobby, and then hands the choices
 * to GorathConnector. Buttons made from game data are kept in the order of that data, so a
 * button's position also finds its entry.
 */
#include "devtools/lobby/DevLobbySceneController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "battle/match/connection/GorathConnector.h"
#include "devtools/DevStartUpData.h"
#include "devtools/lobby/DevButtonController.h"
#include "devtools/lobby/DevHeroStand.h"
#include "devtools/lobby/DevSkillLevelPanelManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "foundation/config/Globals.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "gamedata/units/UnitData.h"
#include "platform/country/CountryManager.h"
#include "tutorial/records/TutorialMatchData.h"
#include "ui/framework/UIController.h"

namespace gorath {
namespace {

using Lobby = DevLobbySceneController;

constexpr int developerHeroIndex = 5;
constexpr int maxCharges = 3;
constexpr float difficultyStep = 0.05f;
constexpr float musicFadeSeconds = 1;

// Counts up and wraps: with `maxCharges` at 3, a count of 2 becomes 3, and 3 becomes 0.
int NextChargeCount(int count) {
    return count < maxCharges ? count + 1 : 0;
}

/// The hero whose id is stored under `saveKey`, or else the one at `fallback`. The fallback is held
/// to the last hero, so that a roster of fewer heroes cannot put the lobby past its end.
int StoredHeroIndex(const char* saveKey, int fallback) {
    const auto& heroes = InterfaceStaticData::goraths();
    const auto hero = std::ranges::find(heroes, DevStartUpData::GetInt(saveKey), &GorathData::ID);
    // The key is checked as well as the search result, because GetInt must return some number even
    // when nothing is stored, and that number could be a real hero's ID. With four heroes and no
    // stored ID, a fallback of 5 becomes min(5, 3) = 3.
    if (DevStartUpData::HasKey(saveKey) && hero != heroes.end()) return int(hero - heroes.begin());
    return std::min(fallback, int(heroes.size()) - 1);
}

// Redraws one side wholly from its indices, with no memory of what changed. `skinIndex` must be a
// position in this hero's skins, since `at` throws otherwise; NextHero and NextSkin keep it so.
void ShowSide(const Lobby::Side& side, const std::string& heading) {
    const GorathData& hero = side.hero();
    side.gorathButton->SetText(heading + hero.referenceName);
    side.skinButton->SetText("skin:\n" + hero.skins.at(side.skinIndex)->localizedName());
    side.stand->Show(hero, side.skinIndex);
}

/// The position of `clicked` among `buttons`, or -1 when it is none of them.
int IndexOf(const std::vector<Ref<DevButtonController>>& buttons, DevButtonController& clicked) {
    // The projection compares addresses, so buttons with the same text are still told apart.
    const auto found = std::ranges::find(buttons, &clicked, &Ref<DevButtonController>::get);
    if (found != buttons.end()) return int(found - buttons.begin());
    Log::Error("Cannot find dev button for button with text: " + clicked.textButton->text);
    return -1;
}

}  // namespace

void Lobby::Side::Describe(Fields<Side>& fields) {
    fields.Add("gorathButton", &Side::gorathButton);
    fields.Add("skinButton", &Side::skinButton);
    fields.Add("stand", &Side::stand);
}

// `gorathIndex` is a position in the roster, not a hero ID. `at` throws outside the roster, and
// the index setters do not check, so their callers must pass a valid position.
const GorathData& Lobby::Side::hero() const {
    return *InterfaceStaticData::goraths().at(gorathIndex);
}

// Moves on one hero, from the last back to the first, and keeps the skin position where the new
// hero has one. With `skinIndex` at 2, a hero of four skins keeps 2, while a hero of two skins
// goes back to 0.
void Lobby::Side::NextHero() {
    gorathIndex = (gorathIndex + 1) % int(InterfaceStaticData::goraths().size());
    if (skinIndex >= std::ssize(hero().skins)) skinIndex = 0;
}

void Lobby::Side::NextSkin() {
    if (++skinIndex >= std::ssize(hero().skins)) skinIndex = 0;
}

void Lobby::Describe(Fields<Lobby>& fields) {
    fields.Base<Component>();
    fields.Add("local", &Lobby::local);
    fields.Add("remote", &Lobby::remote);
    fields.Add("skillLavelPanelManager", &Lobby::skillLavelPanelManager);
    fields.Add("manaChargeButtonController", &Lobby::manaChargeButtonController);
    fields.Add("gorathPowerButtonController", &Lobby::gorathPowerButtonController);
    fields.Add("aiLevelMinusController", &Lobby::aiLevelMinusController);
    fields.Add("aiLevelPlusController", &Lobby::aiLevelPlusController);
    fields.Add("startOnlineMatchButtonController", &Lobby::startOnlineMatchButtonController);
    fields.Add("startDeveloperModeButtonController", &Lobby::startDeveloperModeButtonController);
    fields.Add("startAIMatchButtonList", &Lobby::startAIMatchButtonList);
    fields.Add("transformAncientPanel", &Lobby::transformAncientPanel);
    fields.Add("transformTutorialPanel", &Lobby::transformTutorialPanel);
    fields.Add("textFeedback", &Lobby::textFeedback);
    fields.Add("textAIDiff", &Lobby::textAIDiff);
    fields.Add("devButtonPrefab", &Lobby::devButtonPrefab);
    fields.Add("ancientButtonPrefab", &Lobby::ancientButtonPrefab);
}
GORATH_REGISTER(DevLobbySceneController);

void Lobby::Start() {
    UIController::instance()->ClearStack(false);
    Globals::SetDevMode(false);
    textFeedback->text.clear();
    RecallChoices();
    ConnectChoices();
    ConnectStartButtons();
    CreateAncientButtons();
    CreateTutorialButtons();
    // The skill rows must exist before a match starts, as SettingsFor reads the chosen skills from
    // them.
    skillLavelPanelManager->Init();
    // Set last, so that OnDisable does nothing until all of the setup above has run.
    isInited = true;
}

void Lobby::OnDisable() {
    if (!isInited) return;
    // Handlers are removed by their owner, so only those connected under this lobby go. The skill
    // rows connect under themselves and remove their own.
    for (const Ref<DevButtonController>& button :
         GetComponentsInChildren<DevButtonController>(true))
        button->OnClick.DisconnectAll(this);
}

void Lobby::Update() {
    // Runs outside the check below because an online start sets both flags: the labels stay frozen
    // while the connection status keeps replacing the waiting text.
    if (isOnlinePlayInited) textFeedback->text = GorathConnector::instance()->currentStatus;
    if (!isUIDisabled) RefreshLabels();
}

// The launch options (--hero, --enemy-hero, --difficulty) choose the lobby's heroes and difficulty
// through the start-up preferences, and a start writes the choice back, so that a match's return
// to the lobby finds it as it was left; with nothing stored the lobby starts on hero position 5,
// the opponent on position 0 and the difficulty at 0.5.
void Lobby::RecallChoices() {
    local.gorathIndex = StoredHeroIndex(DevStartUpData::devLocalGorathSaveKey, developerHeroIndex);
    remote.gorathIndex = StoredHeroIndex(DevStartUpData::devRemoteGorathSaveKey, 0);
    if (DevStartUpData::HasKey(DevStartUpData::devAIDifficultySaveKey))
        aiDiff = DevStartUpData::aiDifficulty();
}

// Heroes are stored by ID, which is what StoredHeroIndex searches for, so a stored choice still
// finds its hero if the roster's order changes.
void Lobby::RememberChoices() const {
    DevStartUpData::SetLocalGorath(local.hero().ID);
    DevStartUpData::SetRemoteGorath(remote.hero().ID);
    DevStartUpData::SetAIDifficulty(aiDiff);
}

// Adapts a handler that needs no button to the event's signature and connects it under this lobby,
// so that OnDisable can remove it.
void Lobby::OnClick(DevButtonController* button, Action<> handler) {
    Ref(button)->OnClick.Connect(this, [handler](DevButtonController&) { handler(); });
}

void Lobby::ConnectChoices() {
    // Each handler copies the pointer `side`, not a reference to the loop variable, which is gone
    // once the loop ends. The pointer leads to a member of this lobby and stays good as long as
    // the lobby does.
    for (Side* side : {&local, &remote}) {
        OnClick(side->gorathButton, [side] { side->NextHero(); });
        OnClick(side->skinButton, [side] { side->NextSkin(); });
    }
    OnClick(manaChargeButtonController, [this] { manaCharges = NextChargeCount(manaCharges); });
    OnClick(gorathPowerButtonController, [this] { gorathPowers = NextChargeCount(gorathPowers); });
    // The limits hold the difficulty between 0 and 1: from 0.03 a step down gives 0 rather than
    // -0.02, and from 0.98 a step up gives 1.
    OnClick(aiLevelMinusController, [this] { aiDiff = std::max(aiDiff - difficultyStep, 0.0f); });
    OnClick(aiLevelPlusController, [this] { aiDiff = std::min(aiDiff + difficultyStep, 1.0f); });
}

void Lobby::ConnectStartButtons() {
    const auto start = [this](DevButtonController& button) { StartMatch(button); };
    startOnlineMatchButtonController->OnClick.Connect(this, start);
    startDeveloperModeButtonController->OnClick.Connect(this, start);
    // Held by value, since push_back below may move the list's storage and leave a reference to
    // its first element dangling. The scene must supply that element, or `at` throws.
    const Ref<DevButtonController> first = startAIMatchButtonList.at(0);
    // Three profiles give three buttons: the scene's own at 0, and copies at 1 and 2 placed under
    // the same parent.
    for (std::size_t i = 0; i < InterfaceStaticData::gameSettings()->aiProfiles.size(); ++i) {
        if (i > 0)
            startAIMatchButtonList.push_back(
                Instantiate(first, first->transform()->parent().get()));
        startAIMatchButtonList[i]->OnClick.Connect(this, start);
    }
}

void Lobby::CreateAncientButtons() {
    for (const UnitData* ancient : InterfaceStaticData::GetAncientUnits(false)) {
        const auto button = Instantiate(ancientButtonPrefab, transformAncientPanel.get());
        button->SetText(ancient->localizedName());
        button->icon->sprite = Resources::Load<Sprite>(
            Format("portraits/units/{0}/face", ancient->orbReferenceName()));
        button->OnClick.Connect(this, [this](DevButtonController& clicked) {
            // The position is looked up at the click. Clicking the chosen ancient again leaves it
            // chosen.
            ancientIndex = IndexOf(ancientButtons, clicked);
        });
        ancientButtons.push_back(button);
    }
}

void Lobby::CreateTutorialButtons() {
    for (const auto& match : InterfaceStaticData::tutorialMatches()) {
        const auto button = Instantiate(devButtonPrefab, transformTutorialPanel.get());
        button->SetText(match->referenceName);
        button->OnClick.Connect(this,
                                [this](DevButtonController& clicked) { StartTutorial(clicked); });
        tutorialButtons.push_back(button);
    }
}

// Called every frame, so a changed field shows up without its handler having to redraw anything.
// DevHeroStand::Show returns early for an unchanged choice, which keeps the models from being
// rebuilt each time.
void Lobby::RefreshLabels() {
    ShowSide(local, "Player Gorath:\n");
    ShowSide(remote, "Opponent Gorath:\n");
    // While `ancientIndex` is -1 no position matches, and every ancient button is grey.
    for (int i = 0; i < std::ssize(ancientButtons); ++i)
        ancientButtons[i]->ShowAsChosen(i == ancientIndex);
    manaChargeButtonController->SetText(Format("Mana Charges\n{0}", manaCharges));
    gorathPowerButtonController->SetText(Format("Gorath Powers\n{0}", gorathPowers));
    textAIDiff->text = ToText(aiDiff, "0.00");
}

// Must ask for the ancients with the same argument as CreateAncientButtons, because `ancientIndex`
// counts positions in that list. Passes -1 on when none is chosen.
int Lobby::ancientOrbID() const {
    return ancientIndex < 0 ? -1
                            : InterfaceStaticData::GetAncientUnits(false).at(ancientIndex)->orbID();
}

// Only the hero, the skin and the orbs allowed to that hero depend on `side`. Charges, powers,
// difficulty, ancient and skills come from the lobby's single set of controls, so both players of
// a computer match get the same ones.
PlayerGameSettings Lobby::SettingsFor(const Side& side) const {
    PlayerGameSettings settings;
    settings.username = "<Test user>";
    settings.countryID = CountryManager::GetDefaultCountryCodeFromDevice();
    settings.gorathID = side.hero().ID;
    settings.gorathSkinID = side.skinIndex;
    settings.matchingAIDifficulty = aiDiff;
    settings.startingHealth = 100;
    settings.maxMana = 15;
    settings.numManaBundles = manaCharges;
    settings.maxManaBundles = maxCharges;
    settings.numGorathPowers = gorathPowers;
    settings.maxGorathPowers = maxCharges;
    settings.units = side.hero().GetAllowedOrbIDs(OrbType::Unit);
    settings.spells = side.hero().GetAllowedOrbIDs(OrbType::Spell);
    settings.ancientUnit = ancientOrbID();
    settings.skillPoints = skillLavelPanelManager->GetActivatedSkills();
    settings.aiUsername = "Dev AI";
    return settings;
}

// Serves all start buttons and tells them apart by address. The UI is disabled first, so a second
// click cannot start another match.
void Lobby::StartMatch(DevButtonController& clicked) {
    DisableUI();
    const PlayerGameSettings settings = SettingsFor(local);
    if (&clicked == startOnlineMatchButtonController.get()) {
        // From here on Update shows the connector's status in place of the waiting text.
        isOnlinePlayInited = true;
        GorathConnector::instance()->InitOnlinePlay(settings, true);
    }
    // Drawn for every start, an online one too, where no opponent is built from it.
    const std::string opponentName = Format("Player {0}", Random::Range(1000, 9999));
    const auto startComputerMatch = [&] {
        PlayerGameSettings opponent = SettingsFor(remote);
        // Replaces the name SettingsFor gives to both sides, so that the two players differ.
        opponent.username = opponentName;
        opponent.ActivateAI();
        GorathConnector::instance()->InitOfflinePlay(settings, opponent);
    };
    if (std::ranges::count(startAIMatchButtonList, &clicked, &Ref<DevButtonController>::get) > 0)
        startComputerMatch();
    if (&clicked == startDeveloperModeButtonController.get()) {
        // Start switched this off. A developer match is otherwise the same computer match, so the
        // flag has to be set before it begins.
        Globals::SetDevMode(true);
        startComputerMatch();
    }
}

void Lobby::StartTutorial(DevButtonController& clicked) {
    using enum UpgradeablesConstants;
    DisableUI();
    const auto& matches = InterfaceStaticData::tutorialMatches();
    const int position = IndexOf(tutorialButtons, clicked);
    // A button that is no tutorial's has no match to start, and there is none at place -1.
    if (position < 0) return;
    // Of the lobby's choices, only the mana charges, Gorath powers and ancient are passed on;
    // heroes, skins, difficulty and skills play no part here.
    GorathConnector::instance()->InitTutorialMatch(
        matches.at(position)->ID, "Tutorial Player", "", 0,
        GorathExtensions::Properties(HitPoints).startingUpgradeConstant,
        GorathExtensions::Properties(Mana).startingUpgradeConstant, manaCharges, 1, gorathPowers, 1,
        ancientOrbID(), {});
}

void Lobby::DisableUI() {
    RememberChoices();
    textFeedback->text = "Please wait ...";
    // Stops RefreshLabels, which would otherwise set the ancient buttons back to plain white or
    // grey in the next frame and undo the dimming below.
    isUIDisabled = true;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(true)) {
        // Multiplying darkens each graphic but keeps its own tint, where assigning grey would
        // paint them all alike. The feedback text stays bright, being the one thing still to be
        // read.
        if (graphic.get() != textFeedback.get()) graphic->color = graphic->color * Color::gray;
    }
    for (const auto& button : GetComponentsInChildren<DevButtonController>(true))
        button->DisableButton();
    GorathAudioManager::GetMainMenuAudio().menuMusic.Stop(musicFadeSeconds, 0);
}

}  // namespace gorath
