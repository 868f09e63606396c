#pragma once

#include <optional>
#include <vector>

#include "base/math/Curve.h"
#include "base/math/Vector3.h"
#include "battle/presentation/units/effects/AbilityVFXController.h"
#include "engine/tween/Spline.h"

namespace gorath {

class TrailRenderer;

/// The star that the wizard throws at the enemy village. It lands as the ability takes effect.
class FXWizardAbilityController : public AbilityVFXController {
public:
    /// The curve of one flight. Its first and last positions are listed twice: a Catmull-Rom path
    /// (five positions or more) takes the doubles as its end controls, and so starts and ends on
    /// them; fewer positions make a cubic or quadratic Bezier curve, or a straight line.
    class Path {
    public:
        Path() = default;
        explicit Path(std::vector<Vector3> positions);

        /// `t` runs over 0..1, from the first position to the last.
        Vector3 Evaluate(float t) const;
        /// Lines along the curve, `resolution` to each stretch between two positions.
        void DrawGizmos(int resolution) const;

    private:
        std::vector<Vector3> controls;
        /// The Catmull-Rom path, walked at an even pace, when there are enough positions for one.
        std::optional<Spline> catmullRom;
    };

    static void Describe(Fields<FXWizardAbilityController>& fields);

    /// Puts the bolt away and gives the effect back to its pool.
    void CleanUp();
    void ResetPoolable() override;

    /// The positions of the flight under way; kept for the debug lines.
    const std::vector<Vector3>& flightPoints() const { return points; }
    bool isInFlight() const { return debugMode; }

protected:
    /// The first-frame step: no trail and no burst until the first flight.
    void Start() override;
    /// Draws the path of a flight as debug lines, while one is under way.
    void LateUpdate() override;

private:
    Task Show(UnitList targetList, const UnitAbility* unitAbility) override;
    void PlanPath();
    Task Roll(float flightTime);
    Task Burst(float flightTime);

    Ref<GameObject> projectile;
    Ref<TrailRenderer> trail;
    /// Children that shape the start of the flight; at least one.
    std::vector<Ref<Transform>> pathPoints;
    /// The bolt's roll over the flight, in steps of 20 degrees.
    Curve rotationCurve;
    std::vector<Vector3> points;
    /// Set while a flight is under way; only the debug lines read it.
    bool debugMode = false;
    Path spline;
};

}  // namespace gorath
