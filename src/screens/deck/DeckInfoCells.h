#pragma once

#include <memory>
#include <vector>

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/SafeInvoke.h"
#include "screens/deck/DeckItems.h"

namespace gorath {

class Button;
class GameObject;
class Label;
class ScrollView;
class SpriteWidget;
class UnitCell;

/// The info row under a line of icons, which unfolds to show the icon selected in that line.
class DeckInfoCell : public Component {
public:
    static void Describe(Fields<DeckInfoCell>& fields);

    virtual void Init(ScrollView* scrollView);
    /// Binds a row item and shows its state at once. Returns false, so that the row is measured
    /// again.
    virtual bool SetCell(const std::shared_ptr<DeckRowObject>& container);
    /// Fills the texts from an icon of the row, through the select operation of the cell's kind.
    virtual void Select(const std::shared_ptr<DeckIcon>& icon) = 0;
    void AnimateResize(const std::shared_ptr<DeckRowObject>& row, Action<> callback);

protected:
    void OnDestroy() override;
    void Unbind();

    Ref<ScrollViewAnimateHeight> _scrollViewAnimateHeight;
    std::shared_ptr<DeckRowObject> _container;
};

/// The details of a unit: name, description, health, mana and siege damage.
class UnitInfoCell : public DeckInfoCell {
public:
    static void Describe(Fields<UnitInfoCell>& fields);
    void Select(const std::shared_ptr<DeckIcon>& icon) override;
    void SelectUnit(const UnitCellObject& unitCellObject);

protected:
    void FillStats(const UnitData& unit, float health, int mana, float siege);

    /// Not read: the rows take their icon cells from their own template or the list's.
    Ref<UnitCell> _unitCellPrefab;
    Ref<Label> _labelNameText, _labelInfoText, _manaCostText, _amountOfMana, _healthText,
        _amountOfHealth, _siegeDamageText, _amountOfSiegeDamange;
};

/// The details of a spell: name, description and mana.
class SpellInfoCell : public DeckInfoCell {
public:
    static void Describe(Fields<SpellInfoCell>& fields);
    /// Also sets the title of the mana amount.
    bool SetCell(const std::shared_ptr<DeckRowObject>& container) override;
    void Select(const std::shared_ptr<DeckIcon>& icon) override;
    void SelectSpell(const SpellCellObject& spellObject);

private:
    Ref<Label> _labelName, _labelInfoText, _amountOfMana, _amountOfManaTitle;
};

/// The details of an ancient unit at its level, with the button that unlocks or upgrades it.
class AncientInfoCell : public UnitInfoCell {
public:
    static constexpr const char* INDICATOR_ACTIVE_SPRITE_NAME = "gauge_full";
    static constexpr const char* INDICATOR_INACTIVE_SPRITE_NAME = "gauge_empty";

    static void Describe(Fields<AncientInfoCell>& fields);

    void Init(ScrollView* scrollView) override;
    void SetStaticText();
    void Select(const std::shared_ptr<DeckIcon>& icon) override;
    void SelectAncient(const AncientCellObject& ancientCellObject);
    void SetButtonContentActive(bool active);
    void ResetNrOfLevelIndicators(int nr);
    void SetLevel(int level);

    Ref<GameObject> _levelContainer;
    Ref<Label> _levelTitle, _levelDescription;
    Ref<GameObject> _levelIndicatorPrefab, _levelIndicatorContainer;
    std::vector<Ref<SpriteWidget>> _levelIndicators;
    Ref<GameObject> _upgradeContainer;
    Ref<Label> _nextLevelTitle, _nextLevelName;
    Ref<SpriteWidget> _nextLevelIcon;
    Ref<Button> _purchaseBtn, _disabledBtn;
    Ref<GameObject> _buttonPurchaseContainer;
    Ref<Label> _buttonPurchaseContainerTitle, _buttonPurchaseContainerValue;
    Ref<SpriteWidget> _buttonPurchaseContainerCoin;
    Ref<GameObject> _buttonMessageContainer;
    Ref<Label> _buttonMessageContainerTitle;
    Color _purchaseBtnContentDisabledColor{0.6f, 0.6f, 0.6f};

private:
    void ShowNextLevel(const UnitData& unit, int level);
};

}  // namespace gorath
