#pragma once

#include <memory>
#include <string_view>

#include "base/math/Bounds.h"
#include "engine/scene/Component.h"
#include "foundation/lists/AbstractListAdapter.h"
#include "ui/framework/list/RecycleBin.h"

namespace gorath {

class CenterOnChild;
class DragScroll;
class Panel;

/// Where in the view a row is to be. In a horizontal list the top is the left.
enum class ContainerPivot { Top, Center, Bottom, None };

/// A list of any length in a clipping panel, of which only the rows in view exist. It sits beside
/// the panel and a `VUIScrollView`, and gets its rows from an adapter.
///
/// List space runs along the list from the view's leading edge as it is after a layout: down, or to
/// the right. A row's extent in it includes the spacing that follows the row.
class ScrollView : public Component {
public:
    GORATH_NAMED_MEMBER_ENUM(Arrangement, Vertical, Horizontal);
    GORATH_NAMED_MEMBER_ENUM(Infinite, None, BothWays);
    GORATH_NAMED_MEMBER_ENUM(BoundsCalculationMode,
                             /// Measures every item at each layout.
                             FullSize,
                             /// Grows as items come into view.
                             Incremental);
    enum class ScrollDirection { Up, Down, Left, Right, Stationary };

    /// The model type of the refresh row, which adapters may not use.
    static constexpr int PULL_TO_REFRESH_CONTAINER = -100;

    static void Describe(Fields<ScrollView>& fields);

    /// The caller keeps the adapter; once that has gone, the list stands still.
    void SetAdapter(AbstractListAdapter* newAdapter);
    /// Rebuilds the rows round one item. `offset`, from the leading edge, counts only with `None`.
    void SetSelection(int position, ContainerPivot containerPivot = ContainerPivot::Top,
                      float offset = 0);
    void OnDataSetChanged(int selection);

    /// The live list of the rows laid out; empty while no adapter is bound.
    const Containers& GetActiveContainers() const;
    /// The row that shows an item; null when it is out of view.
    ContainerPtr FindRow(int dataIndex) const;
    // Without rows, these two give what they last did.
    ContainerPtr GetFirstVisibleContainerOnScreen();
    ContainerPtr GetLastVisibleContainerOnScreen();

    Ref<Panel> rootPanel() const;
    Ref<Transform> rootPanelTransform() const {
        return _rootTransform ? _rootTransform : transform();
    }
    Ref<DragScroll> uiScrollView() const;
    /// Of all the content, whether its rows exist or not.
    Bounds listViewBounds() const { return _mListViewBounds; }
    /// The view's leading edge in list space.
    float scrollPosition() const;
    /// The view's size along the list.
    float viewLength() const;
    ScrollDirection scrollDirection() const { return _scrollDirection; }

    void SmoothScrollToOffset(Vector3 localOffset, Action<> onFinished, float strength);
    /// A list that centres its rows only centres the target, and never calls `onFinished`.
    void SmoothScrollToItem(const Transform& target, ContainerPivot containerPivot,
                            Action<> onFinished = {});
    void SmoothScrollToIndex(int dataIndex, ContainerPivot containerPivot,
                             Action<> onFinished = {});
    /// Swaps two rows in view and their indices; the adapter's order is the caller's to change.
    Task AnimateSwapPositions(int dataPosition1, int dataPosition2, float time,
                              Action<> onComplete);
    void Recenter();
    /// Springs back from showing the refresh row.
    void CancelLoading();

    // From the list's template; the stored names have no underscore.
    Arrangement _arrangement = Arrangement::Horizontal;
    int cellSpaceY = 0;
    int cellSpaceX = 0;
    Ref<GameObject> pullDownToRefreshPrefab;
    bool pullDownToRefreshList = false;
    Infinite _infinite = Infinite::None;
    Ref<Transform> _rootTransform;
    BoundsCalculationMode boundsCalculationMode = BoundsCalculationMode::FullSize;

    /// At the end of a layout, before the rows move to their places.
    Action<> onPreLayout;
    /// The size of the content, in `FullSize` mode.
    float scrollViewHeight = 0;
    float scrollViewWidth = 0;

    /// With how much of the refresh row is still hidden; below 0 once it is pulled further.
    Action<int> onPullDown;
    Action<> onPullDownRelease;
    /// When the refresh row has come to rest. The owner answers with a change of data.
    Action<> onPullDownToTriggerRefresh;
    /// During a smooth scroll or a swap.
    bool animating = false;

    /// Lines for a developer following the list; nothing calls them.
    static void DebugLog(std::string_view message);

private:
    enum class PullDownToRefreshState { None, PullDown, Refreshing };

    void Start() override;
    void Update() override;

    bool isVertical() const { return _arrangement == Arrangement::Vertical; }
    bool isEndless() const { return _infinite == Infinite::BothWays; }

    void InitScrollView();
    /// A row for an item: a parked one of its model type, filled by the adapter.
    ContainerPtr GetRow(int index);
    /// Fetches, measures and parks an item's row; its length along the list with the spacing.
    float MeasureItem(int index);
    void AppendContainer(int position, ContainerPtr container, bool setPosition);
    void PrependContainer(int position, ContainerPtr container, bool setPosition);

    void FillFromIndex(int i, float topOffset, ContainerPivot containerPivot);
    void AnchorAtBottom();
    void AnchorAtTop();
    void CalculateVirtualRelativeWidgetBounds(BoundsCalculationMode mode);
    void SetContainerPositions();
    void ClearList();

    void OnClipMove();
    void HandleScrollUp();
    void HandleScrollDown();
    bool ShouldRecycleContainer(const Container& row) const;
    bool ShouldAppendContainer(const Container& lastRow) const;
    bool ShouldPrependContainer(const Container& firstRow) const;

    void CheckScrollState();
    void TradePlaces(const ContainerPtr& first, const ContainerPtr& second);
    void ResetPullToRefresh();
    void AddPullToRefreshContainer();
    void UpdatePullToRefresh();

    Ref<CenterOnChild> _centerOnChild;
    mutable Ref<Panel> _rootPanel;
    mutable Ref<DragScroll> _uiScrollView;
    Vector2 _nextAppendPosition;
    Vector2 _nextPrependPosition;
    bool _dataChangedDelegatesAdded = false;
    Ref<AbstractListAdapter> _adapter;
    Bounds _mListViewBounds;
    /// Only while an adapter is bound.
    std::unique_ptr<RecycleBin> _recycleBin;
    ContainerPtr _bottomActiveContainer;
    ContainerPtr _topActiveContainer;
    /// The items that the next append and the next prepend will show.
    int _endDataIndexCursor = 0;
    int _topDataIndexCursor = 0;
    /// While a layout runs, the clip's moves are not scrolling.
    bool _refreshingContainers = false;
    ContainerPtr _firstVisibleContainer;
    ContainerPtr _lastVisibleContainer;
    /// How far the two cursors have come since the last layout.
    int _currentMaxListCount = 0;
    int _currentMinListCount = 0;

    ContainerPtr pullDownToRefreshContainer;
    bool _refreshingContainerAdded = false;
    bool _refreshContainerEncapsulated = false;
    PullDownToRefreshState _pullDownToRefreshState = PullDownToRefreshState::None;
    float _currentPos = 0;
    float _previousPos = 0;
    ScrollDirection _scrollDirection = ScrollDirection::Stationary;
    /// The user is pressing somewhere in the interface.
    bool press = false;
};

}  // namespace gorath
