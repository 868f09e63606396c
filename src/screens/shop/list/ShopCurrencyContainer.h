#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Action.h"
#include "engine/scene/Component.h"
#include "foundation/lists/ListAdapter.h"
#include "gamedata/shop/ShopProducts.h"
#include "platform/purchases/Purchase.h"

namespace gorath {

class DownloadResult;
class Label;
class ScrollView;

/// The shop's treasure tab: the store's packs, one group per currency and then those that pay
/// several. While the store owes the player a purchase, only the button that settles it shows.
class ShopCurrencyContainer : public Component {
public:
    static void Describe(Fields<ShopCurrencyContainer>& fields);

    class CurrencyListAdapter;

    struct ICurrencyCellObject {
        virtual ~ICurrencyCellObject() = default;
    };
    struct CurrencyCellObject : ICurrencyCellObject {
        std::shared_ptr<ShopProducts::CurrencyPack> product;
        /// The row shows that any purchase removes the adverts.
        bool adsEnabled = false;
    };
    struct TextCellObject : ICurrencyCellObject {
        std::string Text;
    };
    using Row = std::shared_ptr<ICurrencyCellObject>;

    class CurrencyListAdapter : public ListAdapter<Row> {
    public:
        static constexpr int CURRENCY_CELL = 1;
        static constexpr int TEXT_CELL = 2;

        CurrencyListAdapter(std::vector<Row>& rows, Ref<GameObject> currencyCell,
                            Ref<GameObject> textCell, Ref<ScrollView> list,
                            Action<const CurrencyCellObject&> onBuy);

        int GetModelType(int index) const override;
        std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                                bool isMeasurePass) override;

    private:
        Ref<GameObject> currencyCellPrefab, textCellPrefab;
        Ref<ScrollView> listView;
        Action<const CurrencyCellObject&> onBuy;
    };

    void Init();
    void Show(Action<> CheckCelebrationFlow);
    /// `bypassExpire` fetches anew even while the list that was fetched last is fresh.
    void RefreshProducts(bool bypassExpire);
    void SetListContent(const ShopProducts& products, const std::vector<Purchase>& failedPruchases);

    const std::vector<Row>& rows() const { return _contentList; }

private:
    void Buy(const CurrencyCellObject& record);
    void SettleUnfinished();

    Ref<ScrollView> _featuredListView;
    Ref<GameObject> _currencyCell, _textCurrencyCell;
    Ref<GameObject> _refresh, _refreshButton;
    Ref<Label> _refreshTitle, _refreshMessage, _refreshButtonLabel;
    Ref<GameObject> _retryFailedButton;
    Ref<Label> _retryFailedLabel;

    std::unique_ptr<CurrencyListAdapter> _adapter;
    std::vector<Row> _contentList;
    Action<> OnCelebrationFlowCheck;
};

}  // namespace gorath
