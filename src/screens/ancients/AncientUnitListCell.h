#pragma once

#include <memory>

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "service/model/AncientUnitSelection.h"

namespace gorath {

class Sprite;
class SpriteWidget;
class Widget;
class WidgetTween;

/// What a cell of the ancient units screen shows.
struct AncientUnitUiData {
    /// The profile's own record.
    AncientUnitSelection ancientUnitSelection;
    bool isSelected = false;
    std::shared_ptr<Sprite> unitTexture;
};

/// One icon of the row of ancient units. A unit that is still locked is greyed.
class AncientUnitListCell : public Component {
public:
    static constexpr Color ENABLED_COLOUR = Color::FromBytes(255, 255, 255, 255);
    static constexpr Color DISABLED_COLOUR = Color::FromBytes(128, 128, 128, 255);

    static void Describe(Fields<AncientUnitListCell>& fields);

    void Init(Action<const AncientUnitUiData&> onSelect);
    void SetCell(const AncientUnitUiData& data);

    const AncientUnitUiData& ancientUnitData() const { return shown; }

private:
    Ref<SpriteWidget> _frameSprite;
    Ref<SpriteWidget> _unitIcon;
    Ref<Widget> _widget;
    Ref<WidgetTween> _tweenScale;
    Action<const AncientUnitUiData&> _onSelectAction;
    AncientUnitUiData shown;
};

}  // namespace gorath
