#include "screens/leaderboard/LeaderBoardCellBase.h"

#include <string>

#include "base/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "gamedata/meta/LevelUpData.h"
#include "ui/framework/fitting/ResizeToParrent.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

namespace {

constexpr int paragonLevel = 2147483647;

/// The list's own width is only known after its first layout, which the first rows come before;
/// its clipping panel has the same width from the start.
int ListWidth(const ScrollView& list) {
    const Ref<Panel> panel = list.rootPanel();
    return panel ? static_cast<int>(panel->clipSize.x) : static_cast<int>(list.scrollViewWidth);
}

}  // namespace

void LeaderBoardCellBase::Describe(Fields<LeaderBoardCellBase>& fields) {
    fields.Base<Component>();
    fields.Add("_nameLbl", &LeaderBoardCellBase::_nameLbl);
    fields.Add("_baseWidget", &LeaderBoardCellBase::_baseWidget);
}

void LeaderBoardCellBase::Init(ScrollView& scrollView) {
    // Drags and presses on a row reach the list's drag scroll by themselves, so the row forwards
    // nothing.
    _scrollView = &scrollView;
    if (_baseWidget) _baseWidget->SetWidth(ListWidth(scrollView));
}

void LeaderBoardCellBase::ShowLevel(const LevelUpData& level, Label& label, GameObject& paragon) {
    const bool isParagon = level.level == paragonLevel;
    paragon.SetActive(isParagon);
    label.gameObject()->SetActive(!isParagon);
    if (!isParagon) label.text = std::to_string(level.level + 1);
}

Ref<Splash> LeaderBoardCellBase::MakeSkyBackdrop(GameObject& holder) {
    // The menu's own sky is laid out for the whole screen, its islets at fixed places; in a head
    // row they would fall outside the strip, so the rows take the sky made for strips.
    const Ref<Splash> splash = UIScreen::CreateModule<Splash>(&holder, "SkyStrip");
    if (const auto resize = splash->gameObject()->GetComponent<ResizeToParrent>())
        resize->SetEnabled(false);
    if (const auto rect = splash->gameObject()->GetComponent<Widget>()) {
        const Ref<Transform> target = holder.transform();
        rect->leftAnchor = EdgeAnchor{.target = target, .relative = 0, .absolute = -2};
        rect->rightAnchor = EdgeAnchor{.target = target, .relative = 1, .absolute = 2};
        rect->bottomAnchor = EdgeAnchor{.target = target, .relative = 0, .absolute = -2};
        rect->topAnchor = EdgeAnchor{.target = target, .relative = 1, .absolute = 2};
        rect->anchorUpdate = AnchorUpdate::OnEnable;
        rect->UpdateAnchors();
    }
    return splash;
}

void LeaderBoardListAdapterBase::MyContainer::Measure(bool /*includeInactive*/) {
    const Ref<LeaderBoardCellBase> cell =
        model ? model->GetComponent<LeaderBoardCellBase>() : nullptr;
    const Ref<Widget> root = cell ? cell->BaseWidget() : nullptr;
    width = root ? static_cast<float>(root->width()) : 0;
    height = root ? static_cast<float>(root->height()) : 0;
    // Rows are centred on their root.
    bounds = {.center = {}, .extents = {width / 2, height / 2, 0}};
    isMeasured = true;
}

std::shared_ptr<Container> LeaderBoardListAdapterBase::GetContainer(
    std::shared_ptr<Container> container, int dataIndex, bool isMeasurePass) {
    const auto& item = GetItem(dataIndex);
    Ref<LeaderBoardCellBase> cell;
    if (container) {
        cell = container->tag.As<LeaderBoardCellBase>();
    } else {
        container = std::make_shared<MyContainer>(item->prefab.get());
        cell = container->model->GetComponent<LeaderBoardCellBase>();
        container->onRecycleContainer = [row = cell] {
            if (row) row->OnRecycle();
        };
        if (cell) cell->Init(*_scrollView);
        container->tag = cell;
    }
    if (cell) {
        if (cell->BaseWidget()) cell->BaseWidget()->SetWidth(ListWidth(*_scrollView));
        cell->SetCell(item, isMeasurePass);
    }
    container->Measure(false);
    return container;
}

}  // namespace gorath
