/*
 * Gathers the settings around the battles in one record, whose field list exposes them by name.
 * Tables keyed by a kind or a reward identifier get their entries in the constructor, while the
 * plain lists start empty and the two prices at zero.
 */
#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/stats/DestructibleStatTypeEnumProperties.h"
#include "gamedata/meta/AncientBoxProperty.h"
#include "gamedata/meta/AncientBoxes.h"
#include "gamedata/meta/CelebrationProperty.h"
#include "gamedata/meta/Claimables.h"
#include "gamedata/meta/EnumProperties.h"
#include "gamedata/meta/GameplayTips.h"
#include "gamedata/meta/GeneralMetaData.h"
#include "gamedata/meta/LevelUpData.h"
#include "gamedata/meta/MetaConstants.h"
#include "gamedata/meta/PostTutorialMatches.h"
#include "gamedata/meta/ProfanityList.h"
#include "gamedata/meta/TournamentRank.h"
#include "gamedata/shop/BundlePacks.h"
#include "gamedata/units/AncientProperties.h"

#include <memory>
#include <string>
#include <vector>

namespace gorath {

/// Every setting of the game around the battles: economy, levels, shop, boxes and tournaments.
struct MetaGameData {
    static void Describe(Fields<MetaGameData>& fields);

    /// Starts each table of properties with a default entry per kind.
    MetaGameData();

    GeneralMetaData generalData;
    // A bare number, unlike a PriceList, so the record itself does not say which currency it is
    // in.
    int skinPrices = 0;
    int gorathPrices = 0;
    AncientProperties ancientProperties;
    LevelUpContent LevelsContent;
    // Copying the record would copy these pointers, not the packs, so both copies would share one
    // set of packs.
    std::vector<std::shared_ptr<PurchasebleBundlePack>> ConsumableBundles;
    std::vector<std::shared_ptr<VideoBundlePack>> VideoConsumableBundles;
    // Starts as a blank pack rather than null: its BundleId is -1 and it has no rewards until data
    // fills it.
    std::shared_ptr<VideoBundlePack> MainScreenVideoBundle = std::make_shared<VideoBundlePack>();
    AncientBoxes AncientBoxesSettings;
    DailyChallengeRewardData dailyChallengeReward;
    std::vector<TournamentRank> TournamentRanks;
    std::vector<GameplayTips> GameTips;
    OrderedMap<ConsumableConstants, ConsumableConstantsProperties> ConsumableProperties;
    // The type needs its namespace here because the member takes the same name.
    OrderedMap<DestructibleStatType, gorath::DestructibleStatTypeEnumProperties>
        DestructibleStatTypeEnumProperties;
    OrderedMap<GameCurrencyConstants, GameCurrencyEnumProperties> GameCurrencyProperties;
    OrderedMap<UpgradeablesConstants, UpgradeablesConstantsProperties> UpgradeablesProperties;
    /// By `RewardItem::GetIdentifier`.
    OrderedMap<std::string, CelebrationProperty> CelebrationProperties;
    // The constructor adds one record for each key in OneTimeClaim::Entries.
    OrderedMap<std::string, OneTimeClaimable> OneTimeClaimables;
    std::vector<std::shared_ptr<MysteryBoxShopBundle>> AncientBoxBundles;
    std::vector<AncientBoxProperty> AncientBoxProperties;
    PostTutorialMatches PostTutorials;
    gorath::ProfanityList ProfanityList;
};

}  // namespace gorath
