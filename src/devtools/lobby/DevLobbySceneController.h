#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class DevButtonController;
class DevHeroStand;
class DevSkillLevelPanelManager;
struct GorathData;
struct PlayerGameSettings;
class Text;

/// The lobby: sets up and starts any kind of match without a profile or a service.
class DevLobbySceneController : public Component {
public:
    /// One side's choice of hero and skin, and the controls for it.
    struct Side {
        static void Describe(Fields<Side>& fields);

        const GorathData& hero() const;
        void NextHero();
        void NextSkin();

        Ref<DevButtonController> gorathButton;
        Ref<DevButtonController> skinButton;
        Ref<DevHeroStand> stand;
        int gorathIndex = 0;
        int skinIndex = 0;
    };

    static void Describe(Fields<DevLobbySceneController>& fields);

    int localGorathIndex() const { return local.gorathIndex; }
    void SetLocalGorathIndex(int index) { local.gorathIndex = index; }
    int remoteGorathIndex() const { return remote.gorathIndex; }
    void SetRemoteGorathIndex(int index) { remote.gorathIndex = index; }
    int localSkinIndex() const { return local.skinIndex; }
    void SetLocalSkinIndex(int index) { local.skinIndex = index; }
    int remoteSkinIndex() const { return remote.skinIndex; }
    void SetRemoteSkinIndex(int index) { remote.skinIndex = index; }

    // Each side keeps its hero and skin buttons with its two indices, so that one set of
    // handlers and one label routine serve both; the scene sets them as `local` and `remote`.
    Side local;
    Side remote;
    /// -1 for none.
    int ancientIndex = -1;
    int manaCharges = 3;
    int gorathPowers = 3;
    float aiDiff = 0.5f;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void RecallChoices();
    void RememberChoices() const;
    void ConnectChoices();
    void ConnectStartButtons();
    void CreateAncientButtons();
    void CreateTutorialButtons();
    void OnClick(DevButtonController* button, Action<> handler);
    void RefreshLabels();

    void StartMatch(DevButtonController& clicked);
    void StartTutorial(DevButtonController& clicked);
    void DisableUI();
    PlayerGameSettings SettingsFor(const Side& side) const;
    int ancientOrbID() const;

    Ref<DevSkillLevelPanelManager> skillLavelPanelManager;
    Ref<DevButtonController> manaChargeButtonController;
    Ref<DevButtonController> gorathPowerButtonController;
    Ref<DevButtonController> aiLevelMinusController;
    Ref<DevButtonController> aiLevelPlusController;
    Ref<DevButtonController> startOnlineMatchButtonController;
    Ref<DevButtonController> startDeveloperModeButtonController;
    /// The scene places the first; each further computer profile gets a copy.
    std::vector<Ref<DevButtonController>> startAIMatchButtonList;
    Ref<Transform> transformAncientPanel;
    Ref<Transform> transformTutorialPanel;
    Ref<Text> textFeedback;
    Ref<Text> textAIDiff;
    Ref<DevButtonController> devButtonPrefab;
    Ref<DevButtonController> ancientButtonPrefab;

    std::vector<Ref<DevButtonController>> ancientButtons;
    std::vector<Ref<DevButtonController>> tutorialButtons;
    bool isInited = false;
    bool isOnlinePlayInited = false;
    bool isUIDisabled = false;
};

}  // namespace gorath
