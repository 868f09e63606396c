/*
 * Picks the bake for a source by matching its path against a table. The chosen function gets the
 * job and does all its reading and writing through it. The simple bakes are defined here; the
 * larger ones live with their subjects.
 */
#include "bake/SourceKinds.h"

#include <string_view>

#include "bake/Job.h"
#include "bake/JoinParts.h"
#include "bake/model/ModelJob.h"
#include "bake/sound/Definitions.h"
#include "bake/sound/Recipes.h"
#include "bake/sprites/SpriteJobs.h"

namespace gorath::bake {
namespace {

void Skip(Job&) {}

void Copy(Job& job) {
    job.Write(job.source(), job.Read(job.source()));
}

void ConvertYaml(Job& job) {
    job.Write(job.stem() + ".json", job.ReadYaml(job.source()).ToJson());
}

/// Copies what system packages provide. The source maps output paths to installed files.
void CopyPackaged(Job& job) {
    const Node files = job.ReadYaml(job.source());
    for (const auto& [output, installed] : files.AsMap()) {
        // Asking first gives a message that tells how to mend it. It also records the path, so
        // installing the file later counts as a change.
        if (!job.Exists(installed.AsText())) installed.Fail("not installed; run scripts/setup");
        job.Write(output, job.Read(installed.AsText()));
    }
}

// Both ends must match, and an empty one matches everything. A full path as prefix picks out a
// single file.
struct SourceKind {
    std::string_view prefix;
    std::string_view suffix;
    void (*bake)(Job&);
};

/// The first row that matches a path bakes it.
constexpr SourceKind kinds[] = {
    {"", ".md", Skip},
    {"audio/instruments.yaml", "", Skip},
    {"audio/gorath_audio.yaml", "", BakeSoundDefinitions},
    {"audio/sounds/", ".yaml", BakeSoundBank},
    {"audio/music/", ".yaml", BakeMusic},
    {"core/static_data/parts/", "", Skip},
    {"core/static_data/", ".yaml", JoinParts},
    {"fonts/packaged.yaml", "", CopyPackaged},
    {"models/", ".yaml", BakeModel},
    {"sprites/", ".yaml", BakePackagedSprites},
    {"sprites/", ".svg", BakeSpriteSheet},
    {"", ".svg", BakeTextures},
    {"", ".yaml", ConvertYaml},
    {"", "", Copy},
};

}  // namespace

void BakeSource(Job& job) {
    // Order decides: "core/static_data/parts/a.yaml" meets the Skip row before the one for
    // JoinParts. The last row matches any path, so the loop always finds a bake.
    for (const SourceKind& kind : kinds) {
        if (job.source().starts_with(kind.prefix) && job.source().ends_with(kind.suffix)) {
            return kind.bake(job);
        }
    }
}

}  // namespace gorath::bake
