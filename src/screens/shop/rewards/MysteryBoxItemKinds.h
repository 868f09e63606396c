#pragma once

#include "screens/shop/rewards/MysteryBoxItem.h"

namespace gorath {

class SpriteWidget;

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

/// A consumable drawn flat: the sprite of its kind, at the sprite's own size.
class BoostersMysteryBoxItem : public MysteryBoxItem {
public:
    static void Describe(Fields<BoostersMysteryBoxItem>& fields);

    void OnShow(const Wrapper& wrapper, Action<> callback) override;

    Ref<SpriteWidget> sprite;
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
