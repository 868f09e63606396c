#pragma once

#include <cstdint>
#include <memory>

#include "base/Action.h"
#include "base/Tracked.h"
#include "foundation/SafeInvoke.h"

namespace gorath {

class Container;

/// Tells a recycling list view how many items there are, and fills a row for each.
class AbstractListAdapter : public Tracked {
public:
    virtual int GetCount() const = 0;

    /// Fills `container`, a recycled row of the item's model type, or a new row when it is null.
    virtual std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container,
                                                    int dataIndex, bool isMeasurePass) = 0;

    /// Rows are recycled only among items of one type.
    virtual int GetModelType(int /*index*/) const { return 0; }
    virtual std::int64_t GetItemId(int position) const { return position; }
    virtual bool HasStableIds() const { return false; }

    /// Has the view rebuild its rows. Nothing else does: call it after changing the data.
    void NotifyDataSetChanged(int selection = 0) const {
        SafeInvoke(onNotifyDataSetChanged, selection);
    }

    /// Set by the view that shows this adapter.
    Action<int> onNotifyDataSetChanged;
};

}  // namespace gorath
