#include "devtools/lobby/DevLobbySceneController.h"

#include <algorithm>
#include <string>
#include <utility>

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

int NextChargeCount(int count) {
    return count < maxCharges ? count + 1 : 0;
}

/// The hero whose id is stored under `saveKey`, or else the one at `fallback`.
int StoredHeroIndex(const char* saveKey, int fallback) {
    const auto& heroes = InterfaceStaticData::goraths();
    const auto hero = std::ranges::find(heroes, DevStartUpData::GetInt(saveKey), &GorathData::ID);
    if (DevStartUpData::HasKey(saveKey) && hero != heroes.end()) return int(hero - heroes.begin());
    return std::min(fallback, int(heroes.size()) - 1);
}

/// A picker's label over its choice, which stands out in gold.
std::string Choice(const std::string& label, const std::string& chosen) {
    return label + "<color=#FFE58A>" + chosen + "</color>";
}

void ShowSide(const Lobby::Side& side, const std::string& heading) {
    const GorathData& hero = side.hero();
    side.gorathButton->SetText(Choice(heading, hero.referenceName));
    side.skinButton->SetText(Choice("skin:\n", hero.skins.at(side.skinIndex)->localizedName()));
    side.stand->Show(hero, side.skinIndex);
}

}  // namespace

void Lobby::Side::Describe(Fields<Side>& fields) {
    fields.Add("gorathButton", &Side::gorathButton);
    fields.Add("skinButton", &Side::skinButton);
    fields.Add("stand", &Side::stand);
}

const GorathData& Lobby::Side::hero() const {
    return *InterfaceStaticData::goraths().at(gorathIndex);
}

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
    skillLavelPanelManager->Init();
    GorathAudioManager::GetMainMenuAudio().menuMusic.Play();
}

void Lobby::Update() {
    if (isOnlinePlayInited) textFeedback->text = GorathConnector::instance()->currentStatus;
    if (!isUIDisabled) RefreshLabels();
}

void Lobby::RecallChoices() {
    local.gorathIndex = StoredHeroIndex(DevStartUpData::devLocalGorathSaveKey, developerHeroIndex);
    remote.gorathIndex = StoredHeroIndex(DevStartUpData::devRemoteGorathSaveKey, 0);
    if (DevStartUpData::HasKey(DevStartUpData::devAIDifficultySaveKey))
        aiDiff = DevStartUpData::aiDifficulty();
}

void Lobby::RememberChoices() const {
    DevStartUpData::SetLocalGorath(local.hero().ID);
    DevStartUpData::SetRemoteGorath(remote.hero().ID);
    DevStartUpData::SetAIDifficulty(aiDiff);
}

void Lobby::OnClick(DevButtonController* button, Action<> handler) {
    Ref(button)->OnClick.Connect(this, [handler](DevButtonController&) { handler(); });
}

void Lobby::ConnectChoices() {
    for (Side* side : {&local, &remote}) {
        OnClick(side->gorathButton, [side] { side->NextHero(); });
        OnClick(side->skinButton, [side] { side->NextSkin(); });
    }
    OnClick(manaChargeButtonController, [this] { manaCharges = NextChargeCount(manaCharges); });
    OnClick(gorathPowerButtonController, [this] { gorathPowers = NextChargeCount(gorathPowers); });
    OnClick(aiLevelMinusController, [this] { aiDiff = std::max(aiDiff - difficultyStep, 0.0f); });
    OnClick(aiLevelPlusController, [this] { aiDiff = std::min(aiDiff + difficultyStep, 1.0f); });
}

void Lobby::ConnectStartButtons() {
    OnClick(startOnlineMatchButtonController, [this] { StartOnlineMatch(); });
    OnClick(startDeveloperModeButtonController, [this] {
        Globals::SetDevMode(true);
        StartComputerMatch();
    });
    const Ref<DevButtonController> first = startAIMatchButtonList.at(0);
    for (std::size_t i = 0; i < InterfaceStaticData::gameSettings()->aiProfiles.size(); ++i) {
        if (i > 0)
            startAIMatchButtonList.push_back(
                Instantiate(first, first->transform()->parent().get()));
        OnClick(startAIMatchButtonList[i], [this] { StartComputerMatch(); });
    }
}

void Lobby::CreateAncientButtons() {
    for (const UnitData* ancient : InterfaceStaticData::GetAncientUnits(false)) {
        const auto button = Instantiate(ancientButtonPrefab, transformAncientPanel.get());
        button->SetText(ancient->localizedName());
        button->icon->sprite = Resources::Load<Sprite>(
            Format("portraits/units/{0}/face", ancient->orbReferenceName()));
        OnClick(button, [this, index = int(ancientButtons.size())] { ancientIndex = index; });
        ancientButtons.push_back(button);
    }
}

void Lobby::CreateTutorialButtons() {
    for (const auto& match : InterfaceStaticData::tutorialMatches()) {
        const auto button = Instantiate(devButtonPrefab, transformTutorialPanel.get());
        button->SetText(match->referenceName);
        OnClick(button, [this, id = match->ID] { StartTutorial(id); });
    }
}

void Lobby::RefreshLabels() {
    ShowSide(local, "Player Gorath:\n");
    ShowSide(remote, "Opponent Gorath:\n");
    for (int i = 0; i < std::ssize(ancientButtons); ++i)
        ancientButtons[i]->ShowAsChosen(i == ancientIndex);
    manaChargeButtonController->SetText(Format("Mana Charges\n{0}", manaCharges));
    gorathPowerButtonController->SetText(Format("Gorath Powers\n{0}", gorathPowers));
    textAIDiff->text = ToText(aiDiff, "0.00");
}

int Lobby::ancientOrbID() const {
    return ancientIndex < 0 ? -1
                            : InterfaceStaticData::GetAncientUnits(false).at(ancientIndex)->orbID();
}

PlayerGameSettings Lobby::SettingsFor(const Side& side) const {
    return {
        .username = "<Test user>",
        .countryID = CountryManager::GetDefaultCountryCodeFromDevice(),
        .gorathID = side.hero().ID,
        .gorathSkinID = side.skinIndex,
        .matchingAIDifficulty = aiDiff,
        .startingHealth = 100,
        .maxMana = 15,
        .numManaBundles = manaCharges,
        .maxManaBundles = maxCharges,
        .numGorathPowers = gorathPowers,
        .maxGorathPowers = maxCharges,
        .units = side.hero().GetAllowedOrbIDs(OrbType::Unit),
        .spells = side.hero().GetAllowedOrbIDs(OrbType::Spell),
        .ancientUnit = ancientOrbID(),
        .skillPoints = skillLavelPanelManager->GetActivatedSkills(),
        .aiUsername = "Dev AI",
    };
}

void Lobby::StartOnlineMatch() {
    DisableUI();
    isOnlinePlayInited = true;
    GorathConnector::instance()->InitOnlinePlay(SettingsFor(local), true);
}

void Lobby::StartComputerMatch() {
    DisableUI();
    PlayerGameSettings opponent = SettingsFor(remote);
    opponent.username = Format("Player {0}", Random::Range(1000, 9999));
    opponent.ActivateAI();
    GorathConnector::instance()->InitOfflinePlay(SettingsFor(local), opponent);
}

void Lobby::StartTutorial(int tutorialMatchID) {
    using enum UpgradeablesConstants;
    DisableUI();
    GorathConnector::instance()->InitTutorialMatch(
        tutorialMatchID,
        {
            .username = "Tutorial Player",
            .startingHealth = GorathExtensions::Properties(HitPoints).startingUpgradeConstant,
            .maxMana = GorathExtensions::Properties(Mana).startingUpgradeConstant,
            .numManaBundles = manaCharges,
            .maxManaBundles = 1,
            .numGorathPowers = gorathPowers,
            .maxGorathPowers = 1,
            .ancientUnit = ancientOrbID(),
        });
}

void Lobby::DisableUI() {
    RememberChoices();
    textFeedback->text = "Please wait ...";
    isUIDisabled = true;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(true)) {
        if (graphic.get() != textFeedback.get()) graphic->color = graphic->color * Color::gray;
    }
    for (const auto& button : GetComponentsInChildren<DevButtonController>(true))
        button->DisableButton();
    GorathAudioManager::GetMainMenuAudio().menuMusic.Stop(musicFadeSeconds, 0);
}

}  // namespace gorath
