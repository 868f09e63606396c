#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/lists/Container.h"
#include "foundation/lists/ListAdapter.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

class Label;
class SpriteWidget;
class Splash;
class Widget;
struct LevelUpData;

/// The root of a row of the leaderboards and the tournament list. Each item names the template of
/// its own row, so one list can mix kinds of rows.
class LeaderBoardCellBase : public Component {
public:
    struct LeaderBoardCellBaseData {
        virtual ~LeaderBoardCellBaseData() = default;
        /// The template of the row that shows this item.
        Ref<GameObject> prefab;
    };

    static void Describe(Fields<LeaderBoardCellBase>& fields);

    /// Once per row: makes it as wide as the list, which drags reach through it by themselves.
    virtual void Init(ScrollView& scrollView);
    virtual void Refresh() = 0;
    virtual void OnRecycle() {}
    virtual void SetCell(const std::shared_ptr<LeaderBoardCellBaseData>& data,
                         bool measurePass) = 0;

    Ref<Widget> BaseWidget() const { return _baseWidget; }

    /// A level number, or at the paragon level its sprite instead.
    static void ShowLevel(const LevelUpData& level, Label& label, GameObject& paragon);
    /// The sky behind a top row: it hangs 2 units over each edge of `holder`.
    static Ref<Splash> MakeSkyBackdrop(GameObject& holder);

protected:
    Ref<Label> _nameLbl;
    Ref<Widget> _baseWidget;
    Ref<ScrollView> _scrollView;
};

/// A row that shows items of one kind. A fill that fails, a wrong kind of item included, leaves
/// the row as it was. It is the typed `LeaderBoardCellBase<T>`; the suffix is there because a
/// class and a class template cannot share one name here.
template <class T>
class LeaderBoardCellBaseOf : public LeaderBoardCellBase {
public:
    void Refresh() override {
        if (_data) SetCell(*_data, _measurePass);
    }

    void SetCell(const std::shared_ptr<LeaderBoardCellBaseData>& data, bool measurePass) override {
        try {
            auto typed = std::dynamic_pointer_cast<T>(data);
            if (!typed) return;
            _data = std::move(typed);
            _measurePass = measurePass;
            Refresh();
        } catch (const std::exception&) {
            // The row keeps its previous look.
        }
    }

    virtual void SetCell(T& data, bool measurePass) = 0;

protected:
    std::shared_ptr<T> _data;
    bool _measurePass = false;
};

using LeaderBoardItems = std::vector<std::shared_ptr<LeaderBoardCellBase::LeaderBoardCellBaseData>>;

/// Hands out rows made from each item's own template, as wide as the list's panel.
class LeaderBoardListAdapterBase
    : public ListAdapter<std::shared_ptr<LeaderBoardCellBase::LeaderBoardCellBaseData>> {
public:
    /// The size of a row is that of its root widget.
    class MyContainer : public Container {
    public:
        using Container::Container;
        void Measure(bool includeInactive) override;
    };

    LeaderBoardListAdapterBase(LeaderBoardItems& items, ScrollView* scrollView)
        : ListAdapter(items), _scrollView(scrollView) {}

    LeaderBoardItems& DataList() const { return dataList; }

    std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                            bool isMeasurePass) override;

protected:
    Ref<ScrollView> _scrollView;
};

}  // namespace gorath
