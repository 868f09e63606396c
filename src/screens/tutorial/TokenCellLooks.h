#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/math/Color.h"
#include "engine/scene/GameObject.h"
#include "screens/tutorial/GorathTokenCell.h"
#include "tutorial/TutorialTokens.h"

/// How the tutorial screens build and draw a rival's token cell.
///
/// A cell is either set on its screen's template with all its parts, or built by `Build` as a copy
/// of a cell template, with as many hearts as the player has matches against the rival. A copy's
/// parts are found by name and set on its `GorathTokenCell`: Glow, Token, Token/Holder, Cross,
/// Cross/Left, Cross/Right and Hearts, whose first child is the template of a heart (Slot, Icon,
/// Cross, and the optional Cross/Left and Cross/Right strokes with a scale tween on Cross). The
/// Token's mesh widget draws the rival's token model below Holder, and its shader intensity drains
/// it when dimmed. An optional label Name gives the rival's name.
namespace gorath::TokenCellLooks {

/// The look of a crossed heart and of a dimmed token, unless a screen gives its own.
inline constexpr Color disabledTint{122 / 255.0f, 122 / 255.0f, 122 / 255.0f, 1};

/// Copies the cell template under `parent` with one heart per match against the rival, and the
/// rival's token model from `tokenModels`, by hero id, when there is one.
Ref<GorathTokenCell> Build(const GameObject& cellTemplate, GameObject& parent, int gorathID,
                           int hearts, const std::vector<Ref<GameObject>>& tokenModels = {});

/// Makes the cell the rival's: its hearts, its name and its token model from the cell's
/// `gorathTokenModels`, by hero id, when there is one.
void ShowRival(GorathTokenCell& cell, int gorathID);

/// `crossedTint` tints the icon of a crossed heart.
void SetHeart(const GorathTokenCell& cell, int index, TutorialTokens::Heart state,
              Color crossedTint);
void SetHeart(const GorathTokenCell::HeartGorathTokenCell& heart, TutorialTokens::Heart state,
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
