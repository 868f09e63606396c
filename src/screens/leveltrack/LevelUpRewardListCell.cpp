/*
 * Fills the rows of the level track from a `LevelUpCellObject`. The base row sets texts, picks the
 * widgets that suit the first reward and places its pictures; the ordinary row then adds the
 * checkmark and colours, while the current row inherits the fill unchanged. `Init` has to run once
 * before the first `SetCell`, because it records the template's depths and the white colour that
 * fills build on. Pictures are read from the shared holder at the time of the fill, so one that
 * arrives later shows only after another fill.
 */
#include "screens/leveltrack/LevelUpRewardListCell.h"

#include <optional>

#include "base/reflect/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/Widget.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/labels/LabelStyles.h"
#include "ui/framework/labels/UILabelStylesData.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

namespace {

/// The colours of an ordinary row, passed or not.
struct RowColours {
    // The sprite name given to both orb frames.
    const char* orbFrame;
    Color title;
    Color rewardName;
    /// Empty for the "White" style's colour.
    std::optional<Color> orbFrames;
    // Tints the skill and upgrade pictures, and the upgrade's glow as well.
    Color pictures;
    Color currency;
};

// Rows are reused between passed and coming levels, so both sets give a value for the same widgets
// and nothing is left over from the previous item.
const RowColours passedColours{
    "Orb-Frame",  Color::FromBytes(105, 105, 105), Color::FromBytes(70, 70, 70),
    std::nullopt, Color::FromBytes(80, 80, 80),    Color::FromBytes(128, 128, 128),
};
const RowColours aheadColours{
    "Orb-Frame_selected",
    Color::FromBytes(105, 105, 105),
    Color::FromBytes(122, 104, 31),
    Color::FromBytes(128, 128, 128),
    Color::FromBytes(128, 128, 128),
    Color::FromBytes(128, 128, 128),
};

void Show(const Ref<SpriteWidget>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

// `_scrollView` and the three depths are not listed, since `Init` sets them.
void LevelUpRewardRow::Describe(Fields<LevelUpRewardRow>& fields) {
    using F = LevelUpRewardRow;
    fields.Base<Component>();
    fields.Add("_lblLevelReward", &F::_lblLevelReward);
    fields.Add("_lblRewardName", &F::_lblRewardName);
    fields.Add("_widget", &F::_widget);
    fields.Add("_tokenSprite", &F::_tokenSprite);
    fields.Add("_pouchGoldSprite", &F::_pouchGoldSprite);
    fields.Add("_upgradeFrame2DSprite", &F::_upgradeFrame2DSprite);
    fields.Add("_upgradeFrameGlow", &F::_upgradeFrameGlow);
    fields.Add("_orbLeftFrameSprite", &F::_orbLeftFrameSprite);
    fields.Add("_orbLeftFrame2DSprite", &F::_orbLeftFrame2DSprite);
    fields.Add("_orbRightFrameSprite", &F::_orbRightFrameSprite);
    fields.Add("_orbRightFrame2DSprite", &F::_orbRightFrame2DSprite);
}
GORATH_REGISTER(LevelUpRewardRow);

void LevelUpRewardRow::Init(ScrollView* scrollView) {
    _scrollView = scrollView;
    if (_widget && scrollView && scrollView->rootPanel()) {
        _widget->SetWidth(static_cast<int>(scrollView->rootPanel()->clipSize.x));
    }
    // These must be the template's own depths. Run again after a fill, this would take depths that
    // are already shifted as the base, and the pictures would creep upwards.
    _depthLeftSprite = _orbLeftFrame2DSprite->depth;
    _depthRightprite = _orbRightFrame2DSprite->depth;
    _depthCenterSprite = _upgradeFrame2DSprite->depth;
}

void LevelUpRewardRow::SetCell(const LevelUpCellObject& levelCellObject) {
    _lblLevelReward->text = levelCellObject.rewardTitle;
    _lblRewardName->text = levelCellObject.rewardName;

    const RewardItems& rewards = levelCellObject.level.rewards;
    // With no rewards `first` is null, and so is the result of each cast below, which hides the
    // pictures of every kind.
    const RewardItem* first = rewards.empty() ? nullptr : rewards.front().get();
    const auto* currency = dynamic_cast<const CurrencyRewardItem*>(first);
    // Each widget is switched on or off on every fill, so a reused row loses the picture of its
    // previous reward.
    Show(_tokenSprite, currency && currency->type == GameCurrencyConstants::Token);
    Show(_pouchGoldSprite, currency && currency->type == GameCurrencyConstants::Gold);
    const bool upgrade = dynamic_cast<const UpgradeRewardItem*>(first) != nullptr;
    Show(_upgradeFrame2DSprite, upgrade);
    Show(_upgradeFrameGlow, upgrade);
    const bool skill = dynamic_cast<const SkillRewardItem*>(first) != nullptr;
    Show(_orbLeftFrameSprite, skill);
    Show(_orbRightFrameSprite, skill);

    const LevelUpCellObject::SpriteHolder& pictures = *levelCellObject.spriteHolder;
    // Added to the recorded depth rather than the current one, so that repeated fills give the
    // same result: a base of 5 and an offset of 2 make 7 each time, not 7 and then 9.
    _orbLeftFrame2DSprite->depth = _depthLeftSprite + pictures.leftSpriteDepth;
    _orbRightFrame2DSprite->depth = _depthRightprite + pictures.rightSpriteDepth;
    _upgradeFrame2DSprite->depth = _depthCenterSprite + pictures.certerSpriteDepth;
    // Follows the upgrade's picture so that it stays one step above: with the picture at 6, the
    // glow is at 7.
    _upgradeFrameGlow->depth = _upgradeFrame2DSprite->depth + 1;
    // A picture that has not arrived, or does not belong to this kind of reward, is null here and
    // clears the one the row showed before.
    _orbLeftFrame2DSprite->sprite = pictures.leftSprite;
    _orbRightFrame2DSprite->sprite = pictures.rightSprite;
    _upgradeFrame2DSprite->sprite = pictures.certerSprite;
}

void LevelUpRewardListCell::Describe(Fields<LevelUpRewardListCell>& fields) {
    fields.Base<LevelUpRewardRow>();
    fields.Add("_chekmarkSprite", &LevelUpRewardListCell::_chekmarkSprite);
    fields.Add("labelStylesData", &LevelUpRewardListCell::labelStylesData);
}
GORATH_REGISTER(LevelUpRewardListCell);

void LevelUpRewardListCell::Init(ScrollView* scrollView) {
    LevelUpRewardRow::Init(scrollView);
    // Looked up once here, since fills only need the colour. Without the styles or the "White"
    // entry, plain white stands in.
    const UILabelStyleColorAndEffects* white =
        labelStylesData ? labelStylesData->GetColorAndEffectsStyle("White") : nullptr;
    _whiteColor = white ? white->ColorTint() : Color::white;
}

// The base fill decides what is visible; this one adds only the checkmark and colours, and so
// colours hidden widgets too.
void LevelUpRewardListCell::SetCell(const LevelUpCellObject& levelCellObject) {
    LevelUpRewardRow::SetCell(levelCellObject);
    const bool passed = levelCellObject.isLevelPassed;
    Show(_chekmarkSprite, passed);
    const RowColours& colours = passed ? passedColours : aheadColours;
    for (const Ref<SpriteWidget>& frame : {_orbLeftFrameSprite, _orbRightFrameSprite}) {
        frame->SetSpriteName(colours.orbFrame);
        // Passed rows carry no frame colour of their own and take the white from `Init`; rows
        // still ahead use the grey 128, 128, 128.
        frame->color = colours.orbFrames.value_or(_whiteColor);
    }
    _lblLevelReward->color = colours.title;
    _lblRewardName->color = colours.rewardName;
    for (const Ref<SpriteWidget>& picture : {_orbLeftFrame2DSprite, _orbRightFrame2DSprite,
                                             _upgradeFrame2DSprite, _upgradeFrameGlow}) {
        picture->color = colours.pictures;
    }
    _tokenSprite->color = colours.currency;
    _pouchGoldSprite->color = colours.currency;
}

// No `Init` or `SetCell` of its own: the base sets no colours, which is how the template's colours
// survive.
void LevelUpRewardListCellCurrent::Describe(Fields<LevelUpRewardListCellCurrent>& fields) {
    fields.Base<LevelUpRewardRow>();
}
GORATH_REGISTER(LevelUpRewardListCellCurrent);

}  // namespace gorath
