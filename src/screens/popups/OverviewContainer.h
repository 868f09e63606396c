#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/lists/ListAdapter.h"
#include "gamedata/meta/MetaConstants.h"
#include "screens/popups/OverviewCellObject.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

class Panel;
class UiMappingsUpgradeIcons;
struct GorathSelection;

/// The profile popup's upgrades: a list with one row for each kind of upgrade, rebuilt whole from
/// the profile's changes, and the player's way to buy the next tier of each.
class OverviewContainer : public Component {
public:
    /// Makes the rows of the list view.
    class OverviewListAdapter : public ListAdapter<OverviewCellObject> {
    public:
        using OverviewCellObject = gorath::OverviewCellObject;

        OverviewListAdapter(std::vector<OverviewCellObject>& items, GameObject* cellPrefab,
                            ScrollView* scroll)
            : ListAdapter(items), overviewCellPrefab(cellPrefab), overviewScroll(scroll) {}

        std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                                bool isMeasurePass) override;

    private:
        Ref<GameObject> overviewCellPrefab;
        Ref<ScrollView> overviewScroll;
    };

    static void Describe(Fields<OverviewContainer>& fields);

    /// Once, when the popup is made.
    void Init();
    /// On every opening: `CelebrationFlowCheck` runs after each claim and purchase.
    void SetUp(Action<> CelebrationFlowCheck);
    void Show(bool show);
    /// Brings the row of that kind to the top of the list and lifts it above a shade, with an
    /// arrow at its buy button, until its tier is bought or the list is hidden.
    void SetUpNotificationForUpdate(UpgradeablesConstants type);
    void HideNotificationsPopup();
    bool isHighlighting() const { return highlighted.has_value(); }
    void PurchaseUpgrade(GameCurrencyConstants currencyType, int price,
                         UpgradeablesConstants upgradeType);
    using UpgradeValues = OrderedMap<UpgradeablesConstants, int>;
    /// Rebuilds the rows from these tiers, with the icons of this hero.
    void UpdateScrollData(const UpgradeValues& maximum, const UpgradeValues& current,
                          const GorathSelection& hero);
    /// Rebuilds the rows from the profile's model.
    void UpdateScrollData();
    // The profile's events, each with what it changed and the rest from the profile.
    void UpdateScrollData(const GorathSelection& hero);
    void UpdateScrollData(const UpgradeValues& maximum);
    void UpdateScrollDataCurrent(const UpgradeValues& current);

    const std::vector<OverviewCellObject>& rows() const { return _contentList; }

private:
    void OnDisable() override { HideNotificationsPopup(); }

    void Fill(const UpgradeValues& maximum, const UpgradeValues& current,
              const UiMappingsUpgradeIcons* icons);
    void OfferFirstHealthUpgrade();
    void ClaimFirstHealthUpgrade();
    /// `guided`: bought from under the highlight.
    void OnPurchased(UpgradeablesConstants kind, bool guided);

    Ref<ScrollView> _listView;
    Ref<Panel> _scrollPanel;
    Ref<GameObject> _upgradesListCell;
    std::unique_ptr<OverviewListAdapter> _adapter;
    std::vector<OverviewCellObject> _contentList;
    Action<> OnCelebrationFlowCheck;
    /// Takes the highlight down and hands back what it lifted.
    std::function<std::vector<Ref<Transform>>()> _notificationsPopupCloseFunc;
    /// The kind whose row stands out.
    std::optional<UpgradeablesConstants> highlighted;
};

}  // namespace gorath
