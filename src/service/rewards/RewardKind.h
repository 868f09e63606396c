#pragma once

#include "service/records/WireEnums.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace gorath {

struct AudioClipData;
struct MainMenuAudio;
struct RewardBranch;
struct RewardItem;

namespace dto::Common {
struct PlayerResponse;
}

/// One of the service's kinds of reward as an item of the client's kind.
struct RewardWireKind {
    dto::Common::RewardType type;
    /// A fresh item of the kind, its `type` set where the class has one.
    std::shared_ptr<RewardItem> (*make)();
    /// Whether `item` is what `make` gives, `type` included.
    bool (*matches)(const RewardItem& item);
    /// What the offline service adds to the player for an amount of it, whether granted or paid by
    /// a match; null where its own rules say (experience, battle points, rating points, ancient
    /// tokens and boxes), or where it credits nothing.
    void (*credit)(dto::Common::PlayerResponse& player, int amount) = nullptr;
};

/// Everything that the game does by a reward's kind, in one row per class of reward item. The
/// tables that dispatch on a kind all read these rows, so a kind that is in them is in every one.
struct RewardKind {
    using Sound = AudioClipData MainMenuAudio::*;

    /// How a kind counts as income for the analytics.
    struct Income {
        std::string_view key;
        /// What was earned, under `key`; empty for an item that does not count.
        std::string (*name)(const RewardItem& item) = nullptr;
        /// Reported for an amount of 0 or less too.
        bool evenWhenNone = false;
        /// Reported as an amount of 1, whatever the item's amount.
        bool countsAsOne = false;
    };

    const std::type_info& item;
    /// The service's kinds that arrive as this class; empty for a kind that only the client makes.
    std::vector<RewardWireKind> wire;

    /// Adds the item to the branch's running totals; null for a kind with no total.
    void (*addTo)(RewardBranch& branch, const RewardItem& item) = nullptr;

    /// The celebration's model of the kind, by template name, and its sounds: as it moves in, and
    /// as it opens.
    std::string_view model;
    Sound moveTo = nullptr;
    Sound open = nullptr;
    /// The celebration's page template: the field of `MysteryBoxCelebrationObjects` by its name.
    std::string_view page;
    /// Why a kind without a model or a page is not celebrated; required of such a kind.
    std::string_view notCelebrated;
    /// Its page shows even for an amount of 0 or less, which then only picks the title.
    bool celebratedWhenEmpty = false;

    /// Null key for a kind that is not income.
    Income income;
};

/// Every kind of reward item, one row each.
std::span<const RewardKind> RewardKinds();
/// The row of the item's own class; null for a class without one.
const RewardKind* RewardKindOf(const RewardItem& item);
/// The row and wire kind of one of the service's kinds; null for a value that names none.
const RewardWireKind* RewardWireKindOf(dto::Common::RewardType type);

}  // namespace gorath
