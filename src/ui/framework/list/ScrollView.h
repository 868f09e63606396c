#pragma once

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
    enum class Arrangement { Vertical, Horizontal };
    enum class Infinite { None, BothWays };
    enum class BoundsCalculationMode {
        /// Measures every item at each layout.
        FullSize,
        /// Grows as items come into view.
        Incremental,
    };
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

    const Containers& GetActiveContainers() const { return recycleBin.activeContainers; }
    /// The row that shows an item; null when it is out of view.
    ContainerPtr FindRow(int dataIndex) const;
    // Without rows, these two give what they last did.
    ContainerPtr GetFirstVisibleContainerOnScreen();
    ContainerPtr GetLastVisibleContainerOnScreen();

    Ref<Panel> rootPanel() const;
    Ref<Transform> rootPanelTransform() const {
        return rootTransform ? rootTransform : transform();
    }
    Ref<DragScroll> uiScrollView() const;
    /// Of all the content, whether its rows exist or not.
    Bounds listViewBounds() const;
    /// The view's leading edge in list space.
    float scrollPosition() const;
    /// The view's size along the list.
    float viewLength() const;
    ScrollDirection scrollDirection() const { return direction; }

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

    Arrangement arrangement = Arrangement::Horizontal;
    int cellSpaceY = 0;
    int cellSpaceX = 0;
    Ref<GameObject> pullDownToRefreshPrefab;
    bool pullDownToRefreshList = false;
    Infinite infinite = Infinite::None;
    BoundsCalculationMode boundsCalculationMode = BoundsCalculationMode::FullSize;

    /// The size of the content, in `FullSize` mode.
    float scrollViewWidth = 0;
    float scrollViewHeight = 0;
    /// During a smooth scroll or a swap.
    bool animating = false;

    /// At the end of a layout, before the rows move to their places.
    Action<> onPreLayout;
    /// With how much of the refresh row is still hidden; below 0 once it is pulled further.
    Action<int> onPullDown;
    Action<> onPullDownRelease;
    /// When the refresh row has come to rest. The owner answers with a change of data.
    Action<> onPullDownToTriggerRefresh;

private:
    enum class PullDownToRefreshState { None, PullDown, Refreshing };

    /// A stretch of list space.
    struct Span {
        float start = 0;
        float end = 0;
    };

    void Start() override;
    void Update() override;

    // One set of formulas serves both arrangements through these.
    bool isVertical() const { return arrangement == Arrangement::Vertical; }
    bool isEndless() const { return infinite == Infinite::BothWays; }
    float spacing() const { return static_cast<float>(isVertical() ? cellSpaceY : cellSpaceX); }
    float LengthOf(const Container& row) const { return isVertical() ? row.height : row.width; }
    Span ExtentOf(const Container& row) const;
    /// Converts from list space to the panel's coordinate along the list, and back.
    float ToPanel(float distance) const;
    float ToList(float coordinate) const;
    /// Where the row's leading edge is drawn.
    float EdgeOf(const Container& row) const;
    void Place(Container& row, float edge, Span extent) const;

    ContainerPtr FetchRow(int index, bool isMeasurePass, bool measuresAnew = false);
    float MeasureItem(int index);
    ContainerPtr AppendContainer();
    ContainerPtr PrependContainer();
    void WrapCursors();

    void FillFromIndex(int index, float topOffset, ContainerPivot containerPivot);
    /// Lays out one item with its leading edge at what `edgeFor` makes of its length.
    ContainerPtr LayOutAlone(int index, const std::function<float(float)>& edgeFor,
                             float trailingSpace);
    void FillView();
    void AnchorAtEnds();
    void CalculateFullBounds(int selection);
    void ResetScroll();
    void ClearList();

    void OnClipMove();
    void HandleScrollUp();
    void HandleScrollDown();
    bool ShouldRecycleContainer(const Container& row) const;
    void Recycle(int position);

    void TradePlaces(const ContainerPtr& first, const ContainerPtr& second);
    void ResetPullToRefresh();
    void AddRefreshRowWhenDue();
    void UpdatePullToRefresh();

    Ref<Transform> rootTransform;
    Ref<CenterOnChild> centerOnChild;
    Ref<AbstractListAdapter> adapter;
    RecycleBin recycleBin;
    Span content;
    float contentDepth = 0;

    /// The items that the next append and the next prepend will show.
    int endDataIndexCursor = 0;
    int topDataIndexCursor = 0;
    /// How far the two cursors have come since the last layout.
    int currentMaxListCount = 0;
    int currentMinListCount = 0;
    bool refreshingContainers = false;
    ContainerPtr firstVisibleContainer;
    ContainerPtr lastVisibleContainer;

    ScrollDirection direction = ScrollDirection::Stationary;
    float currentPos = 0;
    bool press = false;

    ContainerPtr pullDownToRefreshContainer;
    bool refreshContainerEncapsulated = false;
    PullDownToRefreshState pullDownToRefreshState = PullDownToRefreshState::None;
};

GORATH_ENUM(ScrollView::Arrangement, Vertical, Horizontal);
GORATH_ENUM(ScrollView::Infinite, None, BothWays);
GORATH_ENUM(ScrollView::BoundsCalculationMode, FullSize, Incremental);

}  // namespace gorath
