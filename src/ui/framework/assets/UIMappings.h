#pragma once

#include <memory>
#include <string_view>

#include "ui/framework/assets/RewardModel.h"

namespace gorath {

class ListOfGameObjectList;
struct ListOfButtonList;
struct ListOfLabelList;
struct ListOfPriceAndIconList;
struct ListOfSpriteList;
class VAssetManager;
template <class T>
struct SerializableList;

/// The menus' way to their icons and models: the batches of `VAssetManager`, the layout lists
/// that show what a batch delivers, and how each kind of reward is presented.
///
/// One holder is made on first use and dropped when the interface is cleared; it keeps nothing
/// itself, since every batch drops its own sources and copies at its end.
class UIMappings {
public:
    using VAssetManager = gorath::VAssetManager;
    template <class T>
    using SerializableList = gorath::SerializableList<T>;
    using ListOfSpriteList = gorath::ListOfSpriteList;
    using ListOfLabelList = gorath::ListOfLabelList;
    using ListOfPriceAndIconList = gorath::ListOfPriceAndIconList;
    using ListOfButtonList = gorath::ListOfButtonList;
    using ListOfGameObjectList = gorath::ListOfGameObjectList;

    static std::shared_ptr<UIMappings> Instance();
    static void ClearInstance();

    /// Empty for null, and for a kind that is never presented. The wrapper is
    /// `MysteryBoxItem::Wrapper`.
    static RewardModel::Wrapper GetRewardItemWrapper(const std::shared_ptr<RewardItem>& rewardItem);

    /// The name of the template of its model; empty when it has none.
    static std::string_view RewardModelPath(const RewardItem& rewardItem);
};

}  // namespace gorath
