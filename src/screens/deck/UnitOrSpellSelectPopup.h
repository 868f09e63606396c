#pragma once

#include <array>
#include <memory>

#include "ui/framework/buttons/UITabGroup.h"
#include "ui/framework/popups/FrontScreenPopup.h"

namespace gorath {

class AbstractUIButtonStateHandler;
class AncientsSelectContainer;
class Button;
class Label;
class SpellsSelectContainer;
class UnitsSelectContainer;

/// The deck: the selected hero's units and spells and the player's ancient units, in three tabs.
/// It is made once and keeps its tab and lists from one opening to the next.
class UnitOrSpellSelectPopup : public FrontScreenPopup {
public:
    static void Describe(Fields<UnitOrSpellSelectPopup>& fields);

    void Init() override;
    using PopupWithCloseButton::Show;
    /// `callback` is the popup's hide action; `OnCelebrationFlowCheck` runs the menu's
    /// celebration of pending rewards.
    void Show(PopupAction callback, Action<> OnCelebrationFlowCheck);
    void Show(Action<> callback) override;
    void ButtonClicked(Button* sender);

    const UITabGroup& tabGroup() const { return *_tabGroup; }
    Ref<UnitsSelectContainer> units() const { return _unitContainer; }
    Ref<SpellsSelectContainer> spells() const { return _spellContainer; }
    Ref<AncientsSelectContainer> ancients() const { return _ancientsContainer; }
    Ref<Button> tab(int index) const {
        return std::array{_unitTab, _spellTab, _ancientTab}.at(index);
    }

private:
    /// The three tabs, each with its button and label.
    Ref<AbstractUIButtonStateHandler> _btnStateHandlerUnit, _btnStateHandlerSpell,
        _btnStateHandlerAncient;
    Ref<UnitsSelectContainer> _unitContainer;
    Ref<SpellsSelectContainer> _spellContainer;
    Ref<AncientsSelectContainer> _ancientsContainer;
    Ref<GameObject> _tutorialLock;
    Ref<Label> _tutorialLockTitle, _tutorialLockMessage;
    std::unique_ptr<UITabGroup> _tabGroup;
    /// The tabs' buttons, taken from their handlers when the popup is made.
    Ref<Button> _unitTab, _spellTab, _ancientTab;
};

}  // namespace gorath
