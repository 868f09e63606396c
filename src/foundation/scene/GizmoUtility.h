#pragma once

#include "base/Event.h"
#include "base/math/Vector3.h"

/// Debug shapes, as lines for whichever developer view cares to show them.
namespace gorath::GizmoUtility {

/// Raised with the two ends of each line.
Event<Vector3, Vector3>& OnLine();

/// The head takes a tenth of the length.
void DrawArrow(Vector3 fromPos, Vector3 toPos);
void DrawArrow(Vector3 fromPos, Vector3 toPos, float arrowHeadSize);

/// Flat on the ground.
void DrawCircle(Vector3 center, float radius);

/// Three circles round the centre, one across each axis. Not one of the shapes the tools need: it
/// is here for the wizard's path preview, which marks its points with it, since the engine draws
/// no debug shapes of its own that it could use instead.
void DrawWireSphere(Vector3 center, float radius);

}  // namespace gorath::GizmoUtility
