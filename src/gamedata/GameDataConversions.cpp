/*
 * Turns the service's leaderboard, tournament and fake player records into client models, a match
 * result into a report record, and store products into shop packs. Board and tournament entries
 * get their level the same way: raw experience goes through GetLevelsFromXp, and GetCurrentLevel
 * picks the track to show. When the player's own entry is in either list, `you` is that same
 * object, so a change through one shows in the other.
 */
#include "gamedata/GameData.h"

#include "base/time/DateTime.h"
#include "battle/match/results/PlayerResult.h"
#include "gamedata/NearestEntry.h"
#include "gamedata/heroes/Gorath.h"
#include "gamedata/meta/LevelUpData.h"
#include "gamedata/meta/TournamentRank.h"
#include "gamedata/shop/ShopProducts.h"
#include "platform/purchases/Product.h"
#include "service/model/AI.h"
#include "service/model/LeaderBoard.h"
#include "service/model/Tournament.h"
#include "service/records/CoreGameRequests.h"
#include "service/records/FakePlayerResponse.h"
#include "service/records/LeaderboardResponse.h"
#include "service/records/PlayerResponse.h"
#include "service/records/Tournament.h"
#include "service/records/WireEnums.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace gorath {

namespace {

std::shared_ptr<LeaderBoardPlayer> BoardEntry(const dto::Player::LeaderboardPlayerResponse& record,
                                              const GameData& model) {
    const PlayerLevels levels = model.GetLevelsFromXp(record.Experience, record.ParagonExperience);
    return std::make_shared<LeaderBoardPlayer>(LeaderBoardPlayer{record.Name, record.RatingPoints,
                                                                 record.Country, record.Rank,
                                                                 model.GetCurrentLevel(levels)});
}

std::shared_ptr<TournamenPlayer> TournamentEntry(const dto::Common::TournamentParticipant& record,
                                                 const GameData& model) {
    auto entry = std::make_shared<TournamenPlayer>();
    entry->name = record.Name;
    entry->BattlePoints = record.BattlePoints;
    entry->Rating = record.Rating;
    // The number is carried over unchecked, so PlayerType must number its kinds as the service's
    // record does.
    entry->playerType = static_cast<TournamenPlayer::PlayerType>(record.TournamentParticipantType);
    entry->FaceBookId = record.FacebookId;
    if (const TournamentRank* rank = NearestEntry(*model.TournamentRanks, record.Rank))
        entry->Rank = *rank;
    entry->levelData =
        model.GetCurrentLevel(model.GetLevelsFromXp(record.Experience, record.ParagonExperience));
    return entry;
}

/// Fewer currencies first, then tokens before gold, then by amount.
auto ShelfOrder(const std::shared_ptr<ShopProducts::CurrencyPack>& pack) {
    const Product& product = pack->Product;
    const bool paysGold = product.goldPayout > 0;
    // Tuples compare from left to right and false sorts before true, so of two packs with equally
    // many rewards, 500 tokens come before 50 gold. The product id settles equal amounts.
    return std::tuple(pack->currencyRewards.size(), paysGold,
                      paysGold ? product.goldPayout : product.tokenPayout,
                      std::string_view(pack->ProductId()));
}

}  // namespace

LeaderBoard GameData::Convert(const dto::Player::LeaderboardResponse* response) const {
    LeaderBoard board;
    if (!response) return board;
    board.you = BoardEntry(response->Player, *this);
    for (const auto& record : response->Leaderboard)
        board.Players.push_back(BoardEntry(record, *this));
    // The player's row is found by rank, and only the first row with that rank gives way to `you`.
    // A player ranked beyond the listed rows is reachable through `you` alone.
    const auto own = std::ranges::find(board.Players, board.you->Rank, &LeaderBoardPlayer::Rank);
    if (own != board.Players.end()) *own = board.you;
    return board;
}

Tournament GameData::Convert(const dto::Common::Tournament* tournament,
                             const dto::Common::PlayerResponse& yourPlayer) const {
    constexpr auto activePlayer = TournamenPlayer::PlayerType::ActivePlayer;
    Tournament result;
    result.you->playerType = activePlayer;
    result.EndDate = tournament ? tournament->Finish.ToLocalTime() : DateTime::MaxValue;
    result.Count = tournament ? tournament->Number : 1;
    if (!tournament) return result;

    for (const auto& record : tournament->Participants) {
        const auto& entry = result.Players.emplace_back(TournamentEntry(record, *this));
        if (entry->playerType != activePlayer) continue;
        // Name and rating come from the player's own reply, so the row agrees with the profile
        // built from it. Were several participants active, `you` would end as the last.
        entry->name = yourPlayer.Name;
        entry->Rating = yourPlayer.Rating;
        result.you = entry;
    }
    return result;
}

AI GameData::ConvertAi(const dto::Player::FakePlayerResponse* ai) {
    return ai ? AI{ai->Name, ai->Country, ai->Rating} : AI{};
}

// The rating is clamped while still a double, because converting a double outside the range of int
// is undefined; 3e9 is sent as 2147483647.
dto::CoreGame::CoreGamePlayerReport GameData::ConvertBack(const PlayerResult& playerResult) {
    using Limits = std::numeric_limits<int>;
    // The opponent's rating is whatever their device sent.
    const double rating =
        std::clamp<double>(playerResult.matchmakingRating, Limits::min(), Limits::max());
    // Designated initialisers must follow the order in which the record declares its fields.
    // Health of -30 is reported as 0.
    return {
        .ArtificialIntelligence = playerResult.isAI,
        .Rating = static_cast<int>(rating),
        .GameState = static_cast<dto::CoreGame::GameStateType>(playerResult.gameStateType),
        .ManaChargesUsed = playerResult.manaChargeUsed,
        .PowerChargesUsed = playerResult.gorathPowerUsed,
        .OrbsPlayed = playerResult.orbsUsedCount,
        .RemainingHealthPoints = std::max(playerResult.currentHP, 0),
        .StartingHealthPoints = playerResult.startingHP,
    };
}

ShopProducts GameData::ConvertShopProducts(
    const std::vector<Product>& products,
    const std::vector<ProductRequestResultInfo>& productInfos) const {
    ShopProducts shop;
    // The longer list's surplus is dropped: 5 products with 3 results give at most 3 packs.
    for (std::size_t i = 0; i < std::min(products.size(), productInfos.size()); ++i) {
        const Product& product = products[i];
        // Currency wins over a hero: a product that pays out tokens or gold becomes a currency
        // pack even if it names a hero. Identifier 0 is a hero, a negative one is none.
        if (product.tokenPayout > 0 || product.goldPayout > 0) {
            auto pack = std::make_shared<ShopProducts::CurrencyPack>(product, productInfos[i]);
            shop.CurrencyPacks.push_back(pack);
            shop.AllItems.push_back(pack);
        } else if (product.gorathIdentifier >= 0) {
            const std::shared_ptr<Gorath> hero = FindGorath(product.gorathIdentifier);
            // A hero that the model does not know still gets a pack, with null hero data.
            auto pack = std::make_shared<ShopProducts::GorathPack>(
                product, productInfos[i], hero ? hero->gorathData : nullptr);
            shop.GorathPacks.push_back(pack);
            shop.AllItems.push_back(pack);
        }
    }
    // Only the currency shelf is sorted; AllItems keeps the order of `products`, though both hold
    // the same pack objects.
    std::ranges::stable_sort(shop.CurrencyPacks, {}, ShelfOrder);
    return shop;
}

}  // namespace gorath
