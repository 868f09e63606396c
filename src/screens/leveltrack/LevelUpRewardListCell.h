#pragma once

#include <memory>

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "screens/leveltrack/LevelUpCellObject.h"

namespace gorath {

class Label;
class ScrollView;
class SpriteWidget;
class UILabelStylesData;
class Widget;

/// What both rows of the level track show: the level's title, its rewards' names, and a picture of
/// its first reward: a gold pouch, a token, an upgrade's icon, or up to two skills in orb frames.
class LevelUpRewardRow : public Component {
public:
    static void Describe(Fields<LevelUpRewardRow>& fields);

    /// Once, when the row is made: as wide as the list.
    virtual void Init(ScrollView* scrollView);
    /// On every hand-out of the row.
    virtual void SetCell(const LevelUpCellObject& levelCellObject);

protected:
    Ref<Label> _lblLevelReward;
    Ref<Label> _lblRewardName;
    Ref<Widget> _widget;
    Ref<SpriteWidget> _tokenSprite;
    Ref<SpriteWidget> _pouchGoldSprite;
    Ref<SpriteWidget> _upgradeFrame2DSprite;
    Ref<SpriteWidget> _upgradeFrameGlow;
    Ref<SpriteWidget> _orbLeftFrameSprite;
    Ref<SpriteWidget> _orbLeftFrame2DSprite;
    Ref<SpriteWidget> _orbRightFrameSprite;
    Ref<SpriteWidget> _orbRightFrame2DSprite;
    Ref<ScrollView> _scrollView;
    // The template's depths of the left, right and centre pictures.
    int _depthLeftSprite = 0;
    int _depthRightprite = 0;
    int _depthCenterSprite = 0;
};

/// A level of the track other than the next one: checked and muted once it is passed.
class LevelUpRewardListCell : public LevelUpRewardRow {
public:
    static void Describe(Fields<LevelUpRewardListCell>& fields);

    void Init(ScrollView* scrollView) override;
    void SetCell(const LevelUpCellObject& levelCellObject) override;

private:
    Ref<SpriteWidget> _chekmarkSprite;
    std::shared_ptr<UILabelStylesData> labelStylesData;
    Color _whiteColor = Color::white;
};

/// The next level to reach, in a template of its own that keeps its colours.
class LevelUpRewardListCellCurrent : public LevelUpRewardRow {
public:
    static void Describe(Fields<LevelUpRewardListCellCurrent>& fields);
};

}  // namespace gorath
