#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/lists/Container.h"

namespace gorath {

using ContainerPtr = std::shared_ptr<Container>;
using Containers = std::vector<ContainerPtr>;

/// The rows of one list view: those laid out, and those parked off the screen for reuse.
class RecycleBin {
public:
    /// Takes the longest-parked row of that type; null when there is none.
    ContainerPtr GetScrapContainer(int modelType);
    void AddScrapContainer(ContainerPtr container);

    void AddToActiveContainers(ContainerPtr container, bool endOfList);
    /// Takes a row out of those laid out; null when there is none at that position.
    ContainerPtr GetActiveContainer(int position);
    void ScrapActiveContainers();

    /// Destroys every row.
    void Clear();

    /// A line for a developer following the rows; nothing calls it.
    static void DebugLog(std::string_view message);

    /// In list order.
    Containers activeContainers;

private:
    std::map<int, Containers> _scrapViews;
};

}  // namespace gorath
