#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/lists/ListAdapter.h"

namespace gorath {

class TouchArea;
class UILabelStylesData;
class Label;
class Panel;
class ScrollView;
class SpriteWidget;
class TextureWidget;
class Widget;
struct Tournament;
struct TournamenPlayer;

/// One entry of the compact standings: a participant and their place, or the spacer at the top.
struct TournamentCellObject {
    /// Null for the spacer.
    std::shared_ptr<TournamenPlayer> tournamenPlayer;
    /// 1 for the first participant.
    int TournamentPlacement = 0;
    std::optional<int> OverrideHeight;

    bool operator==(const TournamentCellObject&) const = default;
};

/// A row of the compact standings.
class TournamentCellSmall : public Component {
public:
    static void Describe(Fields<TournamentCellSmall>& fields);

    static constexpr std::string_view BACKGROUND_LOCAL_PLAYER = "skilltree_backdrop_current";
    static constexpr std::string_view BACKGROUND_PLAYER = "skilltree_backdrop";

    virtual void Init(ScrollView* scrollView);
    void SetCell(const TournamentCellObject& item);
    void SetUpCellData(const TournamentCellObject& item);
    /// Fills the row again from the item it keeps.
    void Refresh() { SetUpCellData(_tournamentContainer); }
    void SetTrophieSpriteName(std::string_view name);

    Ref<Widget> BaseWidget() const { return _baseWidget; }
    /// Where the flying stars land.
    Ref<Transform> BpIconTransform() const;
    TournamentCellObject& item() { return _tournamentContainer; }

    Ref<Widget> _baseWidget;
    Ref<SpriteWidget> _trophieIcon;
    Ref<Label> _lblTrophie;
    Ref<Label> _lblName;
    Ref<TextureWidget> _playerFBPicture;
    Ref<SpriteWidget> _iconFB;
    Ref<Label> _bpLabel;
    Ref<SpriteWidget> _bpIcon;
    Ref<GameObject> _container;
    Ref<SpriteWidget> _backgrounSprite;
    std::shared_ptr<UILabelStylesData> labelStylesData;
    /// Read from the label styles when the row is made.
    Color _whiteColor = Color::white;
    Color _yellowColor = Color::white;
    Color _backgroundColor = Color::white;

private:
    TournamentCellObject _tournamentContainer;
    int _originalHeight = 0;
};

/// The compact standings under the results, centred on the player's own row. It takes no touches.
class TournamentContainerSmall : public Component {
public:
    static void Describe(Fields<TournamentContainerSmall>& fields);

    static constexpr int TOP_MARGIN = 15;

    class TournamentListAdapter : public ListAdapter<TournamentCellObject> {
    public:
        TournamentListAdapter(std::vector<TournamentCellObject>& list, const GameObject* prefab,
                              ScrollView* scrollView);

        std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                                bool isMeasurePass) override;
        const std::vector<TournamentCellObject>& DataList() const { return dataList; }

    private:
        const GameObject* _prefab;
        Ref<ScrollView> _scrollView;
    };

    void UpdateScrollData(const Tournament& tournament);
    /// The row that shows the player's own entry while it is in view, else null.
    Ref<TournamentCellSmall> GetVisiblePlayerCell() const;

    Ref<ScrollView> _listView;
    Ref<TouchArea> _listCollider;
    Ref<Panel> _scrollPanel;
    /// The row's template.
    Ref<GameObject> _tournamentCellPrefab;
    Ref<Label> _listEmptyLabel;

private:
    void Awake() override;

    std::unique_ptr<TournamentListAdapter> _adapter;
    std::vector<TournamentCellObject> _contentList;
};

}  // namespace gorath
