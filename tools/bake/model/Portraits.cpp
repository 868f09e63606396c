/*
 * Draws the portraits that a model's description asks for. For each one it poses a set of
 * triangles, frames them from the portrait's settings and photographs them. The finer triangles
 * are built at most once and then shared.
 */
#include "bake/model/Portraits.h"

#include "bake/model/Model.h"
#include "bake/model/Photograph.h"

namespace gorath::bake {
namespace {

/// A portrait is seen from much closer than the model is in the game.
constexpr float detail = 2.2f;

// A clip, when given, is sampled at the portrait's time in place of the stance. The portrait's own
// pose is added on top of either.
Pose PoseOf(const Model& model, const Value& portrait) {
    const Value clip = portrait["clip"];
    Pose pose = clip.IsSet() ? model.MakeClip(clip.Text()).Sample(portrait["time"].Number(0))
                             : model.Stance();
    pose.Add(portrait["pose"], model["poses"]);
    return pose;
}

Shot ShotOf(const Value& portrait, const Triangles& posed) {
    Shot shot;
    shot.yaw = portrait["yaw"].Number(shot.yaw);
    shot.pitch = portrait["pitch"].Number(shot.pitch);
    shot.isMirrored = portrait["mirror"].Flag();
    // Fitting comes after the angles and the mirror, which it depends on, and before `at` and
    // `span`, which replace what it found.
    shot.Fit(posed);
    shot.centre = portrait["at"].Vector(shot.centre);
    shot.span = portrait["span"].Number(shot.span);
    // The projection divides by the span, and a negative one would turn the picture over.
    if (shot.span <= 0) portrait["span"].Fail("must be above 0");
    shot.outline = portrait["outline"].Number(shot.outline);
    shot.isRound = portrait["round"].Flag();
    if (portrait["size"].IsSet()) shot.size = portrait["size"].Count(8, 1024);
    if (portrait["side"].IsSet()) shot.side = portrait["side"].Paints().front();
    return shot;
}

}  // namespace

std::vector<SpriteSource> DrawPortraits(const Model& model, const Triangles& mesh,
                                        const std::string& folder) {
    std::vector<SpriteSource> sprites;
    Triangles fine;
    for (const auto& [name, portrait] : model["portraits"].Members()) {
        // A null entry draws nothing, so a file can drop a portrait of one that it uses.
        if (!portrait.IsSet()) continue;
        portrait.node().AllowOnly(
            "clip time pose yaw pitch mirror at span size outline round side coarse");
        const bool isCoarse = portrait["coarse"].Flag();
        // Left until a portrait needs it, so a model with only coarse portraits, or none, isn't
        // built a second time.
        if (!isCoarse && fine.empty()) fine = model.Build(detail);
        // Skinned works on its own copy, so the shared triangles stay at rest for the next
        // portrait.
        const Triangles posed =
            Skinned(isCoarse ? mesh : fine, PoseOf(model, portrait).SkinMatrices());
        sprites.push_back({.name = folder + '/' + name,
                           .picture = Photograph(posed, ShotOf(portrait, posed)),
                           .density = 2});
    }
    return sprites;
}

}  // namespace gorath::bake
