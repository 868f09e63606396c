#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "screens/tutorial/GorathTokenCell.h"
#include "tutorial/TutorialTokens.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

class Label;
class ScaleTween;
class UILabelStylesData;
class UiMeshRenderer;
class Gorath_Normalized;
struct GorathData;

/// The story between two tutorial matches: what came of the last one, the rivals' tokens with a
/// heart per match, and the tournament that the tutorial leads to. The first showing after a
/// rival is beaten crosses out its token, and the last one opens the tournament's lock.
class StoryframeScreen : public UIScreen {
public:
    static void Describe(Fields<StoryframeScreen>& fields);

    // Seconds of the animations.
    static constexpr float CROSS_DURATION_LEFT = 0.5f;
    static constexpr float CROSS_DURATION_RIGHT = 0.5f;
    static constexpr float DELAY_BETWEEN_CROSS_AND_SCALE = 0;
    static constexpr float SCALE_DURATION = 0.3f;
    static constexpr float COLOR_GORATH_FROM_BLACK_DURATION = 1;
    static constexpr float START_DELAY = 0.3f;
    static constexpr float HEART_TWEEN_SCALE_DURATION_IN = 0.3f;
    static constexpr float DELAY_TO_ENABLE_CELL = 0.5f;
    static constexpr float LOCK_OPENING_DELAY = 0.5f;
    /// The clip of `_locker` that breaks the tournament's lock open.
    static constexpr const char* LOCK_ANIMATION_NAME = "LockOpening02";
    static constexpr const char* GORATH_TOKEN_ANIMATED = TutorialTokens::GORATH_TOKEN_ANIMATED;
    /// The start and end scale of a token's cross.
    static constexpr Vector3 TWEEN_SCALE_FROM{2, 2, 2};
    static constexpr Vector3 TWEEN_SCALE_TO{1, 1, 1};

    void Init() override;
    using UIModule::Show;
    void Show(Action<> callback) override;
    void ButtonClicked(GameObject* sender);
    void SetTournamentCellEnabled(bool enabled);

    /// What the frame showed last.
    const TutorialTokens::StoryFrame& frame() const { return plan; }
    const std::vector<Ref<GorathTokenCell>>& cells() const { return _gorathTokenCells; }

private:
    using Hearts = std::vector<GorathTokenCell::HeartGorathTokenCell>;

    void SetUiForTutorial();
    /// The hero under `parent`, posed for the story frames and in the skin it wears in its match.
    /// `callback`, when given, receives it once it is dressed.
    void CreateGorath(const GorathData& gorathData, int skinID, GameObject& parent,
                      Action<Gorath_Normalized*> callback = {});
    /// Gives each rival, in the order of meeting, the next cell of the template.
    void SetUpCells();
    Ref<GorathTokenCell> CellOf(int gorathID);
    void DisableGorathCell(const GorathTokenCell& cell);
    void EnableGorathCell(const GorathTokenCell& cell);
    void AnimateGorathCross(const GorathTokenCell& cell, Action<> callback, bool lastGorathCross);
    /// Grows the hearts in one after another.
    void AnimateInGorathTokenHearts(const Hearts& tokenHearts, Action<> callback);
    void GrowHeart(const Hearts& tokenHearts, std::size_t heart, Action<> callback);
    void OpenLock();
    /// The tint of a colour style of `labelStyleData`, or `fallback` without it.
    Color StyleTint(const char* style, Color fallback) const;
    /// The tint of a crossed heart's icon.
    Color CrossedTint() const;
    void Continue(Action<> uncover);
    void SkipTutorial();

    Ref<Label> _titleLabel;
    Ref<Label> _bodyLabel;
    Ref<Label> _statusLabel;
    Ref<GameObject> _continueButton;
    Ref<GameObject> _skipButtonContainer;
    Ref<GameObject> _skipButton;
    Ref<GameObject> _locker;
    Ref<GameObject> _bgHolder;
    Ref<GameObject> _modelHolder;
    /// Draws the rival's hero; its tint shows it black, as a silhouette, until it is revealed.
    Ref<UiMeshRenderer> _meshRenderer;
    Ref<GameObject> rivalModel;
    Ref<GameObject> _tournamentCellDisabled;
    Ref<GameObject> _tournamentCellEnabled;
    Ref<Label> _tournamentCellTitleDisabled;
    Ref<Label> _tournamentCellDescriptionDisabled;
    Ref<Label> _tournamentCellTitleEnabled;
    Ref<Label> _tournamentCellDescriptionEnabled;
    /// Left to right, each with as many hearts as there are matches against its rival.
    std::vector<Ref<GorathTokenCell>> _gorathTokenCells;
    /// "Disabled" tints crossed hearts, "White" a lit cell.
    std::shared_ptr<UILabelStylesData> labelStyleData;
    TutorialTokens::StoryFrame plan;
    /// Counts the showings, so that a chain of an earlier showing stops.
    int showing = 0;
};

}  // namespace gorath
