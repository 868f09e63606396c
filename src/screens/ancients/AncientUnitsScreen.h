#pragma once

#include <vector>

#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/lists/ListAdapter.h"
#include "screens/ancients/AncientUnitListCell.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

/// Between the play button and a match, once the ancient units have been introduced: the
/// player's ancient units in a row, the selected one shown, and the start of the match with it.
/// A unit that is still locked can be looked at, not taken.
class AncientUnitsScreen : public UIScreen {
public:
    /// Fills the row's cells from the entries.
    class UnitsListAdapter : public ListAdapter<AncientUnitUiData> {
    public:
        UnitsListAdapter(std::vector<AncientUnitUiData>& list, const GameObject* cellPrefab,
                         Action<const AncientUnitUiData&> onSelect, ScrollView* view)
            : ListAdapter(list),
              unitCellPrefab(cellPrefab),
              selectAction(std::move(onSelect)),
              scrollView(view) {}

        /// Marks that one entry selected, and has the cells in view show it.
        void SelectAncientUnit(const AncientUnitUiData& unit);
        std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                                bool isMeasurePass) override;

        const GameObject* unitCellPrefab;
        Action<const AncientUnitUiData&> selectAction;
        Ref<ScrollView> scrollView;
    };

    static void Describe(Fields<AncientUnitsScreen>& fields);

    void Init() override;
    using UIModule::Show;
    void Show(Action<> callback) override;
    void OnBackPressed(bool removeFromStack) override;

    void SetListContent(Action<> callback);
    void SetUnitUI(const AncientUnitUiData& selectedUnit, Action<> callback, bool playEffect);
    void SkinChangeParticlesAndAnimation();
    /// The back and select buttons' clicks, told apart by the button's object.
    void ButtonClicked(const GameObject* sender);
    void Continue(const AncientUnitSelection& ancientUnitSelection);

    const AncientUnitSelection& selectedUnit() const { return _selectedUnit; }

private:
    void OnDestroy() override;
    void ShowModel(const UnitData& unit, const AncientUnitSelection& selection, Action<> callback);

    Ref<Label> _titleLabel;
    Ref<Button> _backButton;
    // The select button's widget carries its own normal sprite, so it takes the place of a
    // separate button-sprite field. The upgrade level label and the list's clipping panel are
    // not read by code and have no field.
    Ref<Button> _selectButton;
    Ref<Label> _selectButtonLabel;
    Ref<GameObject> _unitModelHolder;
    Ref<UiMeshRenderer> _unitMeshrenderer;
    Ref<Label> _unitName;
    Ref<SpriteWidget> _unitUpgradeBadge;
    Ref<Label> _unitDescription;
    Ref<Label> _unitHealth;
    Ref<Label> _unitManaCost;
    Ref<Label> _unitSiegeDamage;
    Ref<ScrollView> _listView;
    Ref<AncientUnitListCell> _ancientUnitListCell;
    Ref<Animator> _switchEffectVFXAnim;
    Ref<ParticleSystem> _switchEffectParticles;

    /// The unit shown; an empty selection before the first.
    AncientUnitSelection _selectedUnit;
    std::unique_ptr<UnitsListAdapter> _adapter;
    std::vector<AncientUnitUiData> _contentList;
    Ref<ModelInfo> _currentUnit;
    bool isLeaving = false;
};

}  // namespace gorath
