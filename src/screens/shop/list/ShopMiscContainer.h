#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/Event.h"
#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "foundation/lists/ListAdapter.h"
#include "gamedata/meta/AncientBoxProperty.h"
#include "gamedata/shop/BundlePacks.h"
#include "service/IServerAdapter.h"

namespace gorath {

class AncientBoxCellMisc;
class BundleCellMisc;
class Label;
class Panel;
class ScrollView;
class TextCellMisc;
class VideoBundleCellMisc;

/// The shop's supplies tab: boxes, free videos and charges, each section under its header. What is
/// listed grows with the player's progress; until anything is, a lock panel covers the tab.
class ShopMiscContainer : public Component {
public:
    using Currency = GameCurrencyConstants;
    using Amounts = OrderedMap<ConsumableConstants, int>;

    static void Describe(Fields<ShopMiscContainer>& fields);

    class MiscListAdapter;

    /// A row of the list. A record of no kind below shows as an empty row.
    struct MiscCellContainer {
        virtual ~MiscCellContainer() = default;
    };
    struct BundleContainer : MiscCellContainer {
        std::shared_ptr<PurchasebleBundlePack> bundle;
        Amounts amounts;
        /// The player's new counts, after a purchase.
        Event<const Amounts&> CountUp;
        Action<const PurchasebleBundlePack&, Currency> OnBuy;
    };
    struct TextContainer : MiscCellContainer {
        std::string text;
    };
    struct VideoBundleContainer : MiscCellContainer {
        std::shared_ptr<VideoBundlePack> bundle;
        Action<const VideoBundlePack&> OnWatch;
    };
    struct AncientBoxContainer : MiscCellContainer {
        std::shared_ptr<MysteryBoxShopBundle> box;
        AncientBoxProperty property;
        Action<const MysteryBoxShopBundle&, Currency> OnBuy;
    };
    using Row = std::shared_ptr<MiscCellContainer>;

    class MiscListAdapter : public ListAdapter<Row> {
    public:
        static constexpr int BUNDLE_CELL = 1;
        static constexpr int TEXT_CELL = 2;
        static constexpr int EMPTY_CELL = 3;
        static constexpr int VIDEO_BUNDLE_CELL = 4;
        static constexpr int ANCIENT_BUNDLE_CELL = 5;

        MiscListAdapter(std::vector<Row>& rows, Ref<ScrollView> list, Ref<GameObject> videoCell,
                        Ref<GameObject> bundleCell, Ref<GameObject> textCell,
                        Ref<GameObject> ancientCell);

        int GetModelType(int index) const override;
        std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                                bool isMeasurePass) override;
        /// Every bundle row takes the new counts, and the rows on show count up to them.
        void SetNewAmounts(const Amounts& newAmount);

        Ref<GameObject> videoBundleCellPrefab, bundleMiscPrefab, textMiscPrefab, ancientMiscPrefab;
        Ref<ScrollView> ScrollView;
        Action<const PurchasebleBundlePack&, Currency> OnBuy;
        Action<const MysteryBoxShopBundle&, Currency> OnBuyBox;
        Action<const VideoBundlePack&> OnWatch;

    private:
        Ref<GameObject> TemplateOf(int modelType) const;
    };

    void Init();
    /// `onCelebrationFlowCheck` celebrates and applies what has just been bought.
    void Show(Action<> onCelebrationFlowCheck);

    void BuyTheBundle(const PurchasebleBundlePack& pack, Currency currencyType);
    void BuyTheAncietnBoxBundle(const MysteryBoxShopBundle& pack, Currency currencyType);
    void WatchVideoForBundle(const VideoBundlePack& pack);

    const std::vector<Row>& rows() const { return _contentList; }
    bool isLocked() const { return _consumablesLocked; }

private:
    void OnEnable() override;
    void SetListContent();
    void AddHeader(const IBundlePack& bundle);
    /// Asks whether the player can pay, tops up if need be, and then buys through `purchase`.
    void PayThen(const std::string& name, int price, Currency currency, Action<Action<>> purchase);
    static PlayerCallback PurchaseReply(Action<> success);
    void ReportVideo(std::shared_ptr<VideoBundlePack> pack);
    void Bought();

    Ref<ScrollView> _miscListView;
    Ref<Panel> _scrollPanel;
    Ref<GameObject> _textMiscCell, _bundleMiscCell, _videoBundleMiscCell, _ancientBoxBundleCell;
    Ref<GameObject> _tutorialLock;
    Ref<Label> _tutorialLockTitle, _tutorialLockText;

    std::unique_ptr<MiscListAdapter> _adapter;
    std::vector<Row> _contentList;
    bool _consumablesLocked = true;
    Action<> OnCelebrationFlowCheck;
};

}  // namespace gorath
