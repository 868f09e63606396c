#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/math/Color.h"
#include "engine/scene/GameObject.h"
#include "screens/tutorial/GorathTokenCell.h"
#include "tutorial/TutorialTokens.h"

/// How the tutorial screens build and draw a rival's token cell.
///
/// A cell is a copy of the screen's cell template, with as many hearts as the player has matches
/// against the rival. The screens build their cells at each showing, so the parts are found by name
/// in the copy and set on its `GorathTokenCell`: Glow, Token, Token/Holder, Cross, Cross/Left,
/// Cross/Right and Hearts, whose first child is the template of a heart (Slot, Icon, Cross, and
/// the optional Cross/Left and Cross/Right strokes with a scale tween on Cross). The Token's mesh
/// widget draws the rival's token model below Holder, and its shader intensity drains it when
/// dimmed.
namespace gorath::TokenCellLooks {

/// The look of a crossed heart and of a dimmed token, unless a screen gives its own.
inline constexpr Color disabledTint{122 / 255.0f, 122 / 255.0f, 122 / 255.0f, 1};

/// Copies the cell template under `parent` with one heart per match against the rival, and the
/// rival's token model from `tokenModels`, by hero id, when there is one.
Ref<GorathTokenCell> Build(const GameObject& cellTemplate, GameObject& parent, int gorathID,
                           int hearts, const std::vector<Ref<GameObject>>& tokenModels = {});

/// `crossedTint` tints the icon of a crossed heart.
void SetHeart(const GorathTokenCell& cell, int index, TutorialTokens::Heart state,
              Color crossedTint);
void SetHearts(const GorathTokenCell& cell, const std::vector<TutorialTokens::Heart>& states,
               Color crossedTint);
/// Shows the cross over the whole token at that fill, 0 to 2 for both strokes.
void SetCross(const GorathTokenCell& cell, float strokes);
/// Dimmed, or lit with its glow.
void SetEnabled(const GorathTokenCell& cell, bool enabled);
/// How much of the token model's colour is drained, 0 to 1.
void SetIntensity(const GorathTokenCell& cell, float intensity);

}  // namespace gorath::TokenCellLooks
