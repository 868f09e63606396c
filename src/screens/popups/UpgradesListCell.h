#pragma once

#include "engine/scene/Component.h"
#include "screens/popups/OverviewCellObject.h"
#include "ui/framework/layout/WidgetLayoutLists.h"

namespace gorath {

class Label;
class ProgressBar;
class ScrollView;
class SpriteWidget;

/// A row of the player's upgrades: its values now and next, its tiers, and its prices, or when the
/// next tier is not to be had yet, the level that brings it.
class UpgradesListCell : public Component {
public:
    static void Describe(Fields<UpgradesListCell>& fields);

    /// Makes the row as wide as the list.
    void Init(const ScrollView& list);
    void SetCell(const OverviewCellObject& cell);

    Ref<GameObject> buyBtn;

private:
    Ref<SpriteWidget> icon;
    Ref<Label> nameLabel;
    Ref<Label> valuesLabel;
    Ref<Label> lockedLabel;
    Ref<ProgressBar> tiers;
    Ref<Label> tiersLabel;
    ListOfButtonList prices;
};

}  // namespace gorath
