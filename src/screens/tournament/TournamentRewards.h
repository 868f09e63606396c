#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/lists/Container.h"
#include "foundation/lists/ListAdapter.h"
#include "gamedata/meta/TournamentRank.h"
#include "ui/framework/layout/WidgetLayoutLists.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

class Label;
class TournamentMysteryBoxItem;
class UiMeshRenderer;
class Widget;

struct TournamentRewardData {
    TournamentRank rank;
};

/// One tier of the prizes: its rank number, its cup and what it pays.
class TournamentRewardsListCell : public Component {
public:
    static void Describe(Fields<TournamentRewardsListCell>& fields);

    void Show(const TournamentRewardData& data);
    Ref<Widget> BaseWidget() const { return _baseWidget; }
    /// The tier's 3D cup.
    Ref<TournamentMysteryBoxItem> cup() const { return _item; }

private:
    void Awake() override;

    Ref<Widget> _baseWidget;
    Ref<Label> _rankLabel;
    Ref<Label> _amountsTitleLabel;
    Ref<GameObject> _3DObjectPlaceHolder;
    /// Draws the cup inside the list's clipping.
    Ref<UiMeshRenderer> _UimeshRenderer;
    ListOfPriceAndIconList priceAndIcons;
    Ref<TournamentMysteryBoxItem> _item;
};

/// The prizes of every tier, one tier to a page, opened on the player's own tier.
class TournamentRewards : public Component {
public:
    class TournamentRewardsListAdapter : public ListAdapter<TournamentRewardData> {
    public:
        /// Added to the width of a page, so that the next one stays out of sight.
        static constexpr int widgetPadding = 100;

        /// Measured once: every page is as large as the view.
        class MyContainer : public Container {
        public:
            using Container::Container;
            void Measure(bool includeInactive) override;
        };

        TournamentRewardsListAdapter(std::vector<TournamentRewardData>& items, GameObject* cell,
                                     ScrollView* scrollView)
            : ListAdapter(items), _tournamentRewardsCellPrefab(cell), _scrollview(scrollView) {}

        std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                                bool isMeasurePass) override;

    private:
        Ref<GameObject> _tournamentRewardsCellPrefab;
        Ref<ScrollView> _scrollview;
    };

    static void Describe(Fields<TournamentRewards>& fields);

    TournamentRewards();
    ~TournamentRewards() override;

    void Show();

    const std::vector<TournamentRewardData>& items() const { return _dataList; }
    Ref<ScrollView> list() const { return _scrollView; }

private:
    void Awake() override;

    Ref<GameObject> _cellPrefab;
    Ref<ScrollView> _scrollView;
    Ref<GameObject> _okButton;
    Ref<Label> rewardsLabel;
    Ref<Label> _okLabel;
    std::unique_ptr<TournamentRewardsListAdapter> _tournamentRewardsListAdapter;
    std::vector<TournamentRewardData> _dataList;
};

}  // namespace gorath
