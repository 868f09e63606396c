#pragma once

#include "screens/shop/rewards/MysteryBoxItem.h"

namespace gorath {

class SpriteRenderer;
class UiMeshRenderer;

/// Shards of an ancient unit: the unit's icon on a rune stone.
class AncientTokenMysteryBoxItem : public MysteryBoxItem {
public:
    static void Describe(Fields<AncientTokenMysteryBoxItem>& fields);

    /// Calls back as soon as the icon is asked for; the icon follows.
    void OnShow(const Wrapper& wrapper, Action<> callback) override;

    Ref<SpriteRenderer> sprite;
};

/// A newly unlocked ancient unit: its model, running, as the selected hero fields it.
class AncientUnlockBoxItem : public MysteryBoxItem {
public:
    static void Describe(Fields<AncientUnlockBoxItem>& fields);

    void OnShow(const Wrapper& wrapper, Action<> callback) override;

    Ref<UiMeshRenderer> uiMeshrenderer;
    Ref<GameObject> instance;
};

/// The island of a hero's outfit, as its icon on a floating rock.
class IslandUnlockMysteryBoxItem : public MysteryBoxItem {
public:
    static void Describe(Fields<IslandUnlockMysteryBoxItem>& fields);

    void OnShow(const Wrapper& wrapper, Action<> callback) override;

    Ref<SpriteRenderer> sprite;
};

/// An upgrade of the hero: the icon of its kind, in the hero's colours, on a shield.
class UpgradeMysteryBoxItem : public MysteryBoxItem {
public:
    static void Describe(Fields<UpgradeMysteryBoxItem>& fields);

    void OnShow(const Wrapper& wrapper, Action<> callback) override;

    Ref<SpriteRenderer> icon;
};

}  // namespace gorath
