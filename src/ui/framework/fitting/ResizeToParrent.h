#pragma once

#include "base/Event.h"
#include "base/reflect/Enum.h"
#include "engine/widgets/WidgetRect.h"

namespace gorath {

GORATH_NAMED_ENUM(ResizeStyle, Both, Horizontal, Vertical);

/// Stretches the widget or panel beside it over its parent, in the first frame that finds one.
class ResizeToParrent : public Component {
public:
    using Style = ResizeStyle;

    static void Describe(Fields<ResizeToParrent>& fields);

    void SetAnchors(Style along, Transform* parent, AnchorUpdate update);

    Style style = Style::Both;
    AnchorUpdate updateAnchors = AnchorUpdate::OnEnable;
    /// Lies flush with the parent, instead of overhanging it a little.
    bool isSplashScreen = false;
    Event<WidgetRect*> OnAnchorsUpdated;

private:
    void Update() override;

    Ref<WidgetRect> rectangle;
};

}  // namespace gorath
