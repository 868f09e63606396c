#pragma once

#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/list/ScrollViewAnimateHeight.h"

namespace gorath {

/// The kit's list, 600 by 400 in the middle of the screen, over items that show their number. Rows
/// are 84 high and 8 apart, and each has a folded panel of 120.
class NumberedList : public AbstractListAdapter {
public:
    static constexpr float stride = 92;

    explicit NumberedList(int count) : items(count) {
        for (int index = 0; index < count; ++index) items[index].Index = index;
    }

    int GetCount() const override { return static_cast<int>(items.size()); }

    ContainerPtr GetContainer(ContainerPtr row, int dataIndex, bool) override {
        if (!row) {
            row = std::make_shared<Container>(Resources::LoadTemplate("preview/list_row").get());
            ++rowsMade;
        }
        row->model->GetComponentInChildren<Label>()->text = "Item " + std::to_string(dataIndex);
        ScrollViewAnimateHeight& fold =
            *row->model->GetComponentInChildren<ScrollViewAnimateHeight>();
        fold.Initialize(view);
        row->isMeasured = fold.ResizeInstantly(items.at(dataIndex));
        return row;
    }

    std::vector<ScrollViewAnimateHeight::IScrollAnimateable> items;
    int rowsMade = 0;
    Ref<ScrollView> view =
        Instantiate(Resources::LoadTemplate("preview/list"))->GetComponentInChildren<ScrollView>();
};

}  // namespace gorath
