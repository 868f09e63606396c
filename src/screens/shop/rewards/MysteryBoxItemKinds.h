#pragma once

#include "screens/shop/rewards/MysteryBoxItem.h"

namespace gorath {

/// Gold or tokens: the pouch of the currency, nested by the currency's model name.
class CurrencyMysteryBoxItem : public MysteryBoxItem {
public:
    void OnShow(const Wrapper& wrapper, Action<> callback) override;
};

/// A consumable: the nested item of its kind, which is shown the same reward in turn.
class ConsumableMysteryBoxItem : public MysteryBoxItem {
public:
    void OnShow(const Wrapper& wrapper, Action<> callback) override;
};

/// A box: the nested box of its kind.
class AncientBoxMysteryBoxItem : public MysteryBoxItem {
public:
    void OnShow(const Wrapper& wrapper, Action<> callback) override;
};

/// A tournament placing: one of its templates, chosen by the placing.
class TournamentMysteryBoxItem : public MysteryBoxItem {
public:
    void OnShow(const Wrapper& wrapper, Action<> callback) override;
};

}  // namespace gorath
