#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/lists/AbstractListAdapter.h"
#include "gamedata/meta/MetaConstants.h"
#include "screens/popups/OverviewCellObject.h"
#include "screens/upgrades/GridBarCell.h"
#include "ui/framework/layout/WidgetLayoutLists.h"

namespace gorath {

class Label;
class ScrollView;
class SpriteWidget;
class Widget;

/// A row of the player's upgrades: what the upgrade gives now and at its next tier, a bar of its
/// tiers, and a button for each currency that pays the next tier; or, while that tier cannot be
/// had, a locked button that says why. A badge shows while some tier is affordable.
class UpgradesListCell : public Component {
public:
    /// Makes the segments of the tier bar.
    class GridBarCellAdapter : public AbstractListAdapter {
    public:
        GridBarCellAdapter(GameObject* prefab, Widget* bar,
                           GridBarCell::GridBarCellAdapterObject properties)
            : prefab(prefab), _widget(bar), cellproperties(properties) {}

        int GetCount() const override { return cellproperties.MaxElements; }
        std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                                bool isMeasurePass) override;

    private:
        Ref<GameObject> prefab;
        Ref<Widget> _widget;
        GridBarCell::GridBarCellAdapterObject cellproperties;
    };

    static void Describe(Fields<UpgradesListCell>& fields);

    /// Makes the row as wide as the list.
    void Init(ScrollView* scrollView);
    void SetCell(const OverviewCellObject& overviewContainer);
    /// Whether the player can afford some tier of that kind that may be bought now.
    static bool CheckIfPlayerUpgradeAvailable(UpgradeablesConstants upgradeType);

    const Ref<GameObject>& buyBtn() const { return _buyBtn; }

private:
    void ShowValues(bool complete, int now, int next);
    void FillTierBar(int tiers);

    Ref<Label> _lblCurrent;
    Ref<Label> _lblCurrentValue;
    Ref<Label> _lblNext;
    Ref<Label> _lblNextValue;
    Ref<Label> _lblCurrentMax;
    Ref<Label> _lblCurrentValueMax;
    Ref<Widget> _arrowSprite;
    Ref<SpriteWidget> _orbSprite;
    Ref<Widget> _fillBackground;
    Ref<Widget> _widget;
    Ref<Widget> _gridWidget;
    Ref<GameObject> _gridBarCell;
    Ref<ScrollView> _gridbarScrollView;
    Ref<Label> _lblName;
    Ref<Label> _lblDescription;
    Ref<Label> _lblLocked;
    Ref<Widget> _notificationBadge;
    ListOfButtonList _purchaseButtonList;
    Ref<GameObject> _lockedButton;
    Ref<GameObject> _buyBtn;
    OverviewCellObject _container;
    Ref<ScrollView> _scrollView;
    /// The bar's adapter, which the bar's list view does not own.
    std::unique_ptr<GridBarCellAdapter> _gridAdapter;
};

}  // namespace gorath
