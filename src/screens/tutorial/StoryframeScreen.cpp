/*
 * Fills the story frame from the player's progress and plays the chain of animations that progress
 * calls for. Show sets the fixed texts and the locked tournament cell, then SetUiForTutorial asks
 * for a plan, draws the rival and the token cells from it, and picks a branch. A static frame
 * offers the continue button at once; the two others cross out a token first and offer it at the
 * end of their chain. The steps are delayed callbacks, so they share the counter `showing`, by
 * which a step of an earlier showing knows to stop. The continue button leads out through a fade.
 */
#include "screens/tutorial/StoryframeScreen.h"

#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "battle/presentation/scenery/heroes/Gorath_Normalized.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/Delay.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "screens/tutorial/TokenCellLooks.h"
#include "screens/tutorial/TutorialExits.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/labels/UILabelStylesData.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {
namespace {

using TutorialTokens::Heart;
using Branch = TutorialTokens::StoryFrame::Branch;

const LocalPlayer& Player() {
    return *GameManager::PlayerProfile().Model;
}

}  // namespace

void StoryframeScreen::Describe(Fields<StoryframeScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Add("_titleLabel", &StoryframeScreen::_titleLabel);
    fields.Add("_bodyLabel", &StoryframeScreen::_bodyLabel);
    fields.Add("_statusLabel", &StoryframeScreen::_statusLabel);
    fields.Add("_continueButton", &StoryframeScreen::_continueButton);
    fields.Add("_skipButtonContainer", &StoryframeScreen::_skipButtonContainer);
    fields.Add("_skipButton", &StoryframeScreen::_skipButton);
    fields.Add("_locker", &StoryframeScreen::_locker);
    fields.Add("_bgHolder", &StoryframeScreen::_bgHolder);
    fields.Add("_modelHolder", &StoryframeScreen::_modelHolder);
    fields.Add("_meshRenderer", &StoryframeScreen::_meshRenderer);
    fields.Add("_gorathTokenCells", &StoryframeScreen::_gorathTokenCells);
    fields.Add("_tournamentCellDisabled", &StoryframeScreen::_tournamentCellDisabled);
    fields.Add("_tournamentCellEnabled", &StoryframeScreen::_tournamentCellEnabled);
    fields.Add("_tournamentCellTitleDisabled", &StoryframeScreen::_tournamentCellTitleDisabled);
    fields.Add("_tournamentCellDescriptionDisabled",
               &StoryframeScreen::_tournamentCellDescriptionDisabled);
    fields.Add("_tournamentCellTitleEnabled", &StoryframeScreen::_tournamentCellTitleEnabled);
    fields.Add("_tournamentCellDescriptionEnabled",
               &StoryframeScreen::_tournamentCellDescriptionEnabled);
    fields.Add("labelStyleData", &StoryframeScreen::labelStyleData);
}
GORATH_REGISTER(StoryframeScreen);

void StoryframeScreen::Init() {
    // Both buttons share one handler, which tells them apart by the object handed to it.
    for (GameObject* button : {_continueButton.get(), _skipButton.get()})
        PointerListener::Of(*button)->SetClick([this, button] { ButtonClicked(button); });
    CreateModule<Splash>(_bgHolder, "LoadingBackground");
}

void StoryframeScreen::Show(Action<> callback) {
    UIModule::Show({});
    const LocalPlayer& player = Player();
    // The key is looked for before `at` reads it, so a player outside the test gets no skip
    // button. The button also stays away when the matches played equal the tutorial's count.
    const bool offerSkip = player.abTests.contains("ab_skip_tutorial") &&
                           player.abTests.at("ab_skip_tutorial") &&
                           player.TotalMatchesPlayed != TutorialManager::TutorialMatchCount();
    _skipButtonContainer->SetActive(offerSkip);
    Screen::SetNeverSleeps(true);
    // The locked and the open variant both get their texts now, so opening the lock later only has
    // to switch between them.
    for (const Ref<Label>& title : {_tournamentCellTitleDisabled, _tournamentCellTitleEnabled})
        title->text = Strings::Get(StringID::TOURNAMENT_POPUP_TOPCELL_TITLE);
    for (const Ref<Label>& text :
         {_tournamentCellDescriptionDisabled, _tournamentCellDescriptionEnabled})
        text->text = Strings::Get(StringID::STORYFRAME_TOURNAMENT_DESCRIPTION);
    // The cell is locked before the frame is planned, because the final branch started there ends
    // by opening it.
    SetTournamentCellEnabled(false);
    SetUiForTutorial();
    // Called as soon as the frame is laid out; it does not wait for the crossing, the hearts or
    // the lock.
    SafeInvoke(callback);
    _statusLabel->text = Strings::Get(StringID::STORYFRAME_TAP_TO_CONTINUE);
}

void StoryframeScreen::SetTournamentCellEnabled(bool enabled) {
    // The two variants are opposites: exactly one of them is active after each call.
    _tournamentCellEnabled->SetActive(enabled);
    _tournamentCellDisabled->SetActive(!enabled);
    // The lock only opens in its clip, which leaves it broken; a locked cell shows it whole.
    if (const Ref<ClipPlayer> clips = _locker->GetComponent<ClipPlayer>()) clips->Stop();
    _locker->SetActive(!enabled);
    _locker->transform()->SetLocalScale(Vector3::one);
    _locker->GetComponent<Widget>()->SetAlpha(1);
}

void StoryframeScreen::SetUiForTutorial() {
    // Counted before any chain starts, since each chain copies the number and compares it later.
    // If showing 1 is still waiting for its lock when the frame is shown again, the counter is 2,
    // and the waiting step finds 1 != 2 and returns.
    ++showing;
    const MainMenuAudio& audio = GorathAudioManager::GetMainMenuAudio();
    audio.menuMusic.Stop(1);
    audio.LoadingMusic.Play();

    const LocalPlayer& player = Player();
    const std::vector<const TutorialMatchData*> matches = TutorialTokens::TutorialMatches();
    plan = TutorialTokens::PlanStoryFrame(player, matches);
    // `plan.current` is an index into the matches, so an empty list has to leave before it is
    // used.
    if (matches.empty()) return;
    const TutorialMatchData& current = *matches[static_cast<std::size_t>(plan.current)];
    // A completed tutorial has a closing text of its own, whatever the last result; before that
    // the text follows whether the last game was won.
    if (player.TutorialCompleted) {
        _titleLabel->text = Strings::Get(StringID::STORYLINE_12_TITLE);
        _bodyLabel->text = Strings::Get(StringID::STORYLINE_12_DESCRIPTION);
    } else {
        _titleLabel->text =
            player.WonLastGame ? current.localizedTitleWon() : current.localizedTitleLost();
        _bodyLabel->text = player.WonLastGame ? current.localizedDescriptionWon()
                                              : current.localizedDescriptionLost();
    }
    // An earlier showing may have ended while the hero was still black. The tint is reset here,
    // ahead of the branches, because the new opponent branch may blacken it again.
    _meshRenderer->color = Color::white;
    const std::shared_ptr<GameData>& heroes = GameManager::instance()->GameData;
    if (const auto rival = heroes ? heroes->FindGorath(plan.currentGorath) : nullptr)
        CreateGorath(*rival->gorathData, current.rules.aiSkinID, *_modelHolder);
    // Rivals are given their cells first; the loop below then draws the state of each one, and the
    // branches look cells up by rival.
    SetUpCells();

    // Stops at the shorter of cells and planned hearts. `plan.crossed` and `plan.disabled` are
    // read with the same index, so they must be at least as long as `plan.hearts`.
    for (std::size_t i = 0; i < _gorathTokenCells.size() && i < plan.hearts.size(); ++i) {
        const GorathTokenCell& cell = *_gorathTokenCells[i];
        TokenCellLooks::SetHearts(cell, plan.hearts[i], CrossedTint());
        // The amount of a cross runs from 0, nothing drawn, through 1, the left stroke, to 2, both
        // strokes.
        TokenCellLooks::SetCross(cell, plan.crossed[i] ? 2 : 0);
        // The screen is shown again with the cells of its last showing, so the one cell left lit
        // is lit here rather than kept as that showing left it.
        if (plan.disabled[i]) {
            DisableGorathCell(cell);
        } else {
            TokenCellLooks::SetEnabled(cell, true);
        }
    }
    // In the other branches the button stays hidden until their last step shows it, so a tap
    // cannot leave in the middle of the animation.
    _continueButton->SetActive(plan.branch == Branch::Static);
    const int run = showing;
    if (plan.branch == Branch::Final) {
        AnimateGorathCross(
            *CellOf(plan.currentGorath),
            [this, run] {
                if (run != showing) return;
                // Recorded only once the crossing has run to its end; a showing that was replaced
                // meanwhile has returned above and records nothing.
                TutorialExits::AddTokenTip(TutorialTokens::GORATH_TOKEN_ANIMATED,
                                           plan.currentGorath);
                OpenLock();
            },
            true);
    } else if (plan.branch == Branch::NewOpponent) {
        // Here the beaten rival is the previous one. Its token is crossed out, then the hearts of
        // the current rival grow in, and only then do the button and the current cell light up.
        AnimateGorathCross(
            *CellOf(plan.previousGorath),
            [this, run] {
                if (run != showing) return;
                TutorialExits::AddTokenTip(TutorialTokens::GORATH_TOKEN_ANIMATED,
                                           plan.previousGorath);
                AnimateInGorathTokenHearts(CellOf(plan.currentGorath)->tokenHearts, [this, run] {
                    if (run != showing) return;
                    _continueButton->SetActive(true);
                    EnableGorathCell(*CellOf(plan.currentGorath));
                });
            },
            false);
    }
}

void StoryframeScreen::CreateGorath(const GorathData& gorathData, int skinID, GameObject& parent,
                                    Action<Gorath_Normalized*> callback) {
    // The last hero goes before the next is asked for, so that two never stand under the same
    // holder.
    if (rivalModel) Destroy(rivalModel.get());
    rivalModel = nullptr;
    Transform& holder = *parent.transform();
    // The pose and size from the hero's data go on the holder, because the model's own scale is
    // needed for hiding it at zero and showing it at one.
    holder.SetLocalPosition(gorathData.statisticsUiPosition + Vector3{0, 0, 100});
    holder.SetLocalEulerAngles(gorathData.statisticsUiRotation);
    holder.SetLocalScale(gorathData.statisticsUiScale);
    // The model may arrive after the screen is gone, so the callback holds a reference it can test
    // rather than a bare `this`.
    const Ref<StoryframeScreen> self(this);
    const int run = showing;
    Gorath_Normalized::CreateNormalizedGorath(
        gorathData, &parent, [self, run, skinID, callback](Gorath_Normalized* model) {
            if (!self || !model) return;
            // A model ordered by an earlier showing is destroyed on arrival; kept, it would stand
            // beside the one ordered since.
            if (run != self->showing) return Destroy(model->gameObject().get());
            self->rivalModel = model->gameObject();
            const Ref<GorathAnimationController> animation = model->AnimationController;
            const Ref<GorathSkinController> skins = model->SkinController;
            if (!skins) return;
            // Grown in once the skin is on, so that no other skin shows meanwhile.
            const Ref<Gorath_Normalized> shown(model);
            shown->transform()->SetLocalScale(Vector3::zero);
            // Skin activation may finish late, so the model and the screen are both tested again
            // before they are touched.
            const Action<> grow = [self, shown, animation, callback] {
                if (!shown) return;
                shown->transform()->SetLocalScale(Vector3::one);
                if (animation) animation->TriggerAnimationState(GorathState::MenuIdle);
                // After the skin, which brings materials of its own.
                if (self && self->_meshRenderer) self->_meshRenderer->RefreshRenderers(false);
                if (callback) callback(shown.get());
            };
            // Without the wanted skin there is nothing to wait for, and the model must still leave
            // scale zero, so it is shown directly.
            if (!skins->HasSkin(skinID)) return grow();
            skins->ActivateSkin(skinID, grow, SkinChangeVFXIntensity::None);
        });
}

void StoryframeScreen::SetUpCells() {
    const std::vector<TutorialTokens::Rival> rivals =
        TutorialTokens::Rivals(TutorialTokens::TutorialMatches());
    // Cells and rivals are paired by index: with three cells and two rivals, cells 0 and 1 show
    // the rivals and cell 2 is switched off.
    for (std::size_t i = 0; i < _gorathTokenCells.size(); ++i) {
        GorathTokenCell& cell = *_gorathTokenCells[i];
        // A template with more cells than the tutorial has rivals leaves the rest out.
        cell.gameObject()->SetActive(i < rivals.size());
        if (i < rivals.size()) TokenCellLooks::ShowRival(cell, rivals[i].gorathID);
    }
}

// Falls back to the first cell when no cell carries the id, so the template must supply at least
// one.
Ref<GorathTokenCell> StoryframeScreen::CellOf(int gorathID) {
    for (const Ref<GorathTokenCell>& cell : _gorathTokenCells)
        if (cell->gorathID == gorathID) return cell;
    return _gorathTokenCells.front();
}

Color StoryframeScreen::CrossedTint() const {
    return StyleTint("Disabled", TokenCellLooks::disabledTint);
}

// Redraws the cross and hearts that the plan's loop has just set, this time from the recorded
// tips. A rival whose crossing has been recorded shows the whole cross and crossed hearts; any
// other disabled rival shows neither, with its hearts hidden.
void StoryframeScreen::DisableGorathCell(const GorathTokenCell& cell) {
    TokenCellLooks::SetEnabled(cell, false);
    const bool crossed = Player().TipsSeen.contains(TutorialTokens::GORATH_TOKEN_ANIMATED +
                                                    std::to_string(cell.gorathID));
    TokenCellLooks::SetCross(cell, crossed ? 2 : 0);
    // AnimateGorathCross enlarges the cross to twice its size before shrinking it, so a cross at
    // rest is put back to its final scale.
    if (crossed) cell.crossUIWidget->transform()->SetLocalScale(TWEEN_SCALE_TO);
    for (int i = 0; i < static_cast<int>(cell.tokenHearts.size()); ++i)
        TokenCellLooks::SetHeart(cell, i, crossed ? Heart::Crossed : Heart::Hidden, CrossedTint());
}

void StoryframeScreen::EnableGorathCell(const GorathTokenCell& cell) {
    cell.glowSprite->SetActive(true);
    cell.uiMeshRenderer->color = StyleTint("White", Color::white);
    TokenCellLooks::SetCross(cell, 0);
    // The token's colour comes back as its drain goes.
    TokenCellLooks::SetIntensity(cell, 1);
    // By the token's own widget, which goes with its cell when the frame is built again.
    const Ref<UiMeshRenderer> token = cell.uiMeshRenderer;
    const auto drain = [token](float intensity) {
        if (token) token->SetFloat(ShaderProperty("_Intensity"), intensity, true);
    };
    // The drain runs against the progress: a quarter of the way through it is 0.75. The closing
    // call sets exactly 0, whatever the last reported progress was.
    ExtensionMethods::Delay(
        this, DELAY_TO_ENABLE_CELL, [drain] { drain(0); },
        [drain](float progress) { drain(1 - progress); });
}

namespace {

/// Plays a tween forward from its start, and calls `finished` once when it ends.
void PlayOnce(const Ref<ScaleTween>& tween, Action<> finished) {
    // The handler has to know its own connection, which exists only once Connect has returned, so
    // both share it through a pointer filled in afterwards.
    auto connection = std::make_shared<Connection>();
    *connection = tween->onFinished.Connect([tween, connection, finished] {
        // Disconnected before `finished` runs, so that a later play of the same tween, even one
        // started by `finished`, does not call this handler again.
        if (tween) tween->onFinished.Disconnect(*connection);
        SafeInvoke(finished);
    });
    tween->ResetToBeginning();
    tween->PlayForward();
}

/// The tween on `object`, made when the template gives none, and still until it is played.
Ref<ScaleTween> TweenOf(const Ref<ScaleTween>& given, GameObject& object) {
    if (given) return given;
    const Ref<ScaleTween> made = EnsureComponent<ScaleTween>(object);
    made->SetEnabled(false);
    return made;
}

}  // namespace

// Draws the left stroke, then the right, then shrinks the cross onto the token: 0.5 + 0.5 + 0 +
// 0.3, about 1.3 seconds. For the last rival `callback` follows at once; otherwise the coming hero
// first brightens for another second, so it follows after about 2.3.
void StoryframeScreen::AnimateGorathCross(const GorathTokenCell& cell, Action<> callback,
                                          bool lastGorathCross) {
    // The coming rival stays a silhouette until the beaten one is crossed out.
    if (!lastGorathCross) _meshRenderer->color = Color::black;
    const Ref<ScaleTween> tween = TweenOf(cell.crossTweenScale, *cell.crossUIWidget);
    tween->duration = SCALE_DURATION;
    tween->from = TWEEN_SCALE_FROM;
    tween->to = TWEEN_SCALE_TO;
    tween->ignoreTimeScale = false;
    // The strokes are emptied before the cross is shown at double size, so that a cross drawn
    // earlier does not flash up whole.
    TokenCellLooks::SetCross(cell, 0);
    cell.crossUIWidget->SetActive(true);
    cell.crossUIWidget->transform()->SetLocalScale(TWEEN_SCALE_FROM);
    for (int i = 0; i < static_cast<int>(cell.tokenHearts.size()); ++i)
        TokenCellLooks::SetHeart(cell, i, Heart::Crossed, CrossedTint());
    GorathAudioManager::GetMainMenuAudio().StoryframeGorathTokenCrossed.Play();

    // The steps below outlive this call and perhaps the cell, so they hold a reference they can
    // test instead of the parameter.
    const Ref<const GorathTokenCell> target = &cell;
    const auto crossed = [this, target, callback, lastGorathCross] {
        GorathAudioManager::GetMainMenuAudio().StoryframeGorathTokenDisabled.Play();
        // A frame built again meanwhile has let this cell go.
        if (!target) return;
        TokenCellLooks::SetEnabled(*target, false);
        // Only a coming rival was turned black, so after the last cross there is no hero to
        // reveal.
        if (lastGorathCross) return SafeInvoke(callback);
        ExtensionMethods::Delay(
            this, COLOR_GORATH_FROM_BLACK_DURATION,
            [this, callback] {
                _meshRenderer->color = Color::white;
                SafeInvoke(callback);
            },
            [this](float progress) {
                _meshRenderer->color = Color::Lerp(Color::black, Color::white, progress);
            });
    };
    // The steps are written last to first, because each captures the one that follows it; they run
    // from the left stroke below, through the right one and this pause, to `crossed`.
    const auto scale = [this, tween, crossed] {
        ExtensionMethods::Delay(this, DELAY_BETWEEN_CROSS_AND_SCALE,
                                [tween, crossed] { PlayOnce(tween, crossed); });
    };
    ExtensionMethods::Delay(
        this, CROSS_DURATION_LEFT,
        [this, target, scale] {
            ExtensionMethods::Delay(this, CROSS_DURATION_RIGHT, scale, [target](float progress) {
                // Continues where the left stroke ended: the amount goes from 1 to 2, and is 1.5
                // when the right stroke is half drawn.
                if (target) TokenCellLooks::SetCross(*target, 1 + progress);
            });
        },
        [target](float progress) {
            if (target) TokenCellLooks::SetCross(*target, progress);
        });
}

void StoryframeScreen::AnimateInGorathTokenHearts(const Hearts& tokenHearts, Action<> callback) {
    // The hearts are set open but at scale zero, so they stay unseen through the starting delay
    // until GrowHeart reaches each one.
    for (const GorathTokenCell::HeartGorathTokenCell& heart : tokenHearts) {
        TokenCellLooks::SetHeart(heart, Heart::Open, CrossedTint());
        heart.heartIcon->transform()->SetLocalScale(Vector3::zero);
    }
    // The list is copied into the callback, because it is used after this call has returned.
    ExtensionMethods::Delay(this, START_DELAY, [this, tokenHearts, callback] {
        GorathAudioManager::GetMainMenuAudio().StoryframeGorathHeartsEnable.Play();
        GrowHeart(tokenHearts, 0, callback);
    });
}

// Each heart starts the next when its tween ends, and the index past the last one calls back.
// Three hearts take about 0.3 + 3 * 0.3 = 1.2 seconds with the starting delay; an empty list calls
// back as soon as that delay is over.
void StoryframeScreen::GrowHeart(const Hearts& tokenHearts, std::size_t heart, Action<> callback) {
    if (heart >= tokenHearts.size()) return SafeInvoke(callback);
    const GorathTokenCell::HeartGorathTokenCell& view = tokenHearts[heart];
    if (!view.heartIcon) return;
    const Ref<ScaleTween> tween = TweenOf(view.heartTweenScale, *view.heartIcon->gameObject());
    tween->duration = HEART_TWEEN_SCALE_DURATION_IN;
    tween->from = Vector3::zero;
    tween->to = Vector3::one;
    tween->curve = Curve::EaseInOut(0, 0, 1, 1);
    tween->ignoreTimeScale = false;
    PlayOnce(tween,
             [this, tokenHearts, heart, callback] { GrowHeart(tokenHearts, heart + 1, callback); });
}

// The sound leads the clip by half a second. The showing is checked after the delay and again
// after the clip, as the frame may be shown anew during either.
void StoryframeScreen::OpenLock() {
    const int run = showing;
    GorathAudioManager::GetMainMenuAudio().StoryframeTournamentLockBreaks.Play();
    ExtensionMethods::Delay(this, LOCK_OPENING_DELAY, [this, run] {
        if (run != showing) return;
        const Ref<ClipPlayer> clips = _locker->GetComponent<ClipPlayer>();
        if (clips) clips->Play(LOCK_ANIMATION_NAME);
        // A lock without a clip player meets the condition at once, so the tournament cell still
        // opens and the button still appears.
        ExtensionMethods::DelayUntilCondition(
            this, [clips] { return !clips || !clips->IsPlaying(LOCK_ANIMATION_NAME); },
            [this, run] {
                if (run != showing) return;
                // Has to wait for the clip, since this stops the lock's clips and hides the lock.
                SetTournamentCellEnabled(true);
                _continueButton->SetActive(true);
            });
    });
}

// The fallback covers both missing style data and a style the data does not know.
Color StoryframeScreen::StyleTint(const char* style, Color fallback) const {
    const UILabelStyleColorAndEffects* found =
        labelStyleData ? labelStyleData->GetColorAndEffectsStyle(style) : nullptr;
    return found ? found->ColorTint() : fallback;
}

void StoryframeScreen::ButtonClicked(GameObject* sender) {
    if (sender == _continueButton.get()) {
        // A second tap during the fade would push the next screen twice.
        _continueButton->SetActive(false);
        // The screen may go away during the fade, so the callback tests its reference before
        // continuing. `uncover` is handed on to the exit that Continue picks.
        UIController::instance()->otherPopupManager->FadeUI(
            0.5f, [self = Ref(this)](Action<> uncover) {
                if (self) self->Continue(std::move(uncover));
            });
    } else if (sender == _skipButton.get()) {
        SkipTutorial();
    }
}

void StoryframeScreen::Continue(Action<> uncover) {
    const LocalPlayer& player = Player();
    // The celebration is reached only with the tutorial completed and its tip not yet seen; every
    // other case goes into the next match.
    if (!player.TutorialCompleted ||
        player.TipsSeen.contains(TutorialTokens::TOURNAMENT_CELEBRATION_TIP)) {
        return TutorialExits::IntoNextMatch(std::move(uncover));
    }
    GorathAudioManager::GetMainMenuAudio().LoadingMusic.Stop(1);
    // After the stack is cleared nothing of this screen is read any more; the exit needs only the
    // local `uncover`.
    UIController::instance()->screenManager->ClearStack();
    TutorialExits::ToTournamentCelebration(std::move(uncover));
}

// The screen changes nothing of its own here; the skip is left wholly to the shared exit.
void StoryframeScreen::SkipTutorial() {
    TutorialExits::ConfirmSkip();
}

}  // namespace gorath
