/*
 * Measures a frame of sixty units that play one shared clip over sixteen bones each, with and
 * without the scene being told of a draw. MakeClip describes the clip as JSON and parses it, and
 * AnimateUnits builds the units, starts their players and then times one world step per iteration.
 */
#include <benchmark/benchmark.h>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ClipTrack.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

constexpr int unitCount = 60;
constexpr int boneCount = 16;

/// A second's loop that moves and turns every bone.
std::shared_ptr<AnimationClip> MakeClip() {
    Json::Array tracks;
    for (int bone = 0; bone < boneCount; ++bone) {
        for (const char* property : {"position", "quaternion"}) {
            // The path is the bone's index as text, the same name AnimateUnits gives the child
            // object, so the two must change together. Sixteen bones with two properties make 32
            // tracks.
            tracks.emplace_back(Json::Object{{"path", ToText(bone)},
                                             {"property", property},
                                             {"samples", Json::Array(120, 0.5)}});
        }
    }
    return FromJson<std::shared_ptr<AnimationClip>>(
        Json::Object{{"name", "run"}, {"length", 1}, {"wrap", "Loop"}, {"tracks", tracks}});
}

/// One frame of a crowded battle's clips.
void AnimateUnits(benchmark::State& state, bool isDrawn) {
    World world;
    const auto clip = MakeClip();
    for (int i = 0; i < unitCount; ++i) {
        const auto unit = GameObject::Create("Unit");
        for (int bone = 0; bone < boneCount; ++bone)
            GameObject::Create(ToText(bone), unit->transform());
        const auto player = unit->AddComponent<ClipPlayer>();
        player->cullWhenUnseen = true;
        player->AddClip(clip);
        player->Play();
    }
    for ([[maybe_unused]] auto frame : state) {
        world.Step(1 / 60.0);
        // This call is the one difference between the two benchmarks, as both set cullWhenUnseen
        // on every player.
        if (isDrawn) RenderScene::current().willDraw();
    }
}

BENCHMARK_CAPTURE(AnimateUnits, drawn, true)
    ->Name("Animation/Drawn/60")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnimateUnits, undrawn, false)
    ->Name("Animation/Undrawn/60")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gorath
