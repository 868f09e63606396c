/*
 * Moves the rows of a list between two places: those laid out, in list order, and those parked,
 * grouped by model type. Taking a row also removes it from its group, and the taker then has to
 * put it back in one or the other.
 */
#include "ui/framework/list/RecycleBin.h"

#include <string>
#include <utility>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SafeInvoke.h"

namespace gorath {
namespace {

ContainerPtr TakeAt(Containers& rows, int position) {
    if (position < 0 || position >= std::ssize(rows)) return nullptr;
    ContainerPtr row = std::move(rows[position]);
    rows.erase(rows.begin() + position);
    return row;
}

}  // namespace

void RecycleBin::DebugLog(std::string_view message) {
    ExtensionMethods::Log("[SyncManager] " + std::string(message));
}

ContainerPtr RecycleBin::GetScrapContainer(int modelType) {
    if (_scrapViews.empty()) return nullptr;
    // Parking appends and this takes the front: of A and B parked in that order, A comes back
    // first.
    return TakeAt(_scrapViews[modelType], 0);
}

void RecycleBin::AddScrapContainer(ContainerPtr container) {
    container->modelTransform()->SetLocalPosition(InPlane(Screen::size() * 2));
    // The row's `modelType` has to be set by now, as it picks the group.
    _scrapViews[container->modelType].push_back(std::move(container));
}

void RecycleBin::AddToActiveContainers(ContainerPtr container, bool endOfList) {
    activeContainers.insert(endOfList ? activeContainers.end() : activeContainers.begin(),
                            std::move(container));
}

ContainerPtr RecycleBin::GetActiveContainer(int position) {
    return TakeAt(activeContainers, position);
}

void RecycleBin::ScrapActiveContainers() {
    for (ContainerPtr& row : std::exchange(activeContainers, {})) AddScrapContainer(std::move(row));
}

void RecycleBin::Clear() {
    // Parking the laid-out rows first lets one loop destroy them all.
    ScrapActiveContainers();
    for (const auto& [modelType, rows] : std::exchange(_scrapViews, {})) {
        for (const ContainerPtr& row : rows) {
            // Called before the model is destroyed, so that a handler can still reach it.
            SafeInvoke(row->onRecycleContainer);
            Destroy(row->model);
        }
    }
}

}  // namespace gorath
