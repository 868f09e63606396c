/*
 * Turns sprite sources into files. Sheets and packaged images go through WriteAtlas, while
 * textures are written as a PNG each.
 */
#include "bake/sprites/SpriteJobs.h"

#include "bake/Job.h"
#include "bake/sprites/Atlas.h"
#include "bake/sprites/SvgSheet.h"

namespace gorath::bake {

void BakeSpriteSheet(Job& job) {
    // Sharp on screens of up to twice the interface's height.
    constexpr float density = 2;
    // Drops the first folder: "a/b" becomes "b". Without a slash, npos + 1 wraps to 0 and the stem
    // stays whole.
    const std::string name = job.stem().substr(job.stem().find('/') + 1);
    WriteAtlas(job, DrawSvgSheet(job.Read(job.source()), name, density));
}

void BakeTextures(Job& job) {
    for (SpriteSource& texture : DrawSvgSheet(job.Read(job.source()), job.stem(), 1)) {
        // WriteAtlas does this for packed sprites; a texture that skips it has to do it here.
        texture.picture.BleedColours();
        job.Write(texture.name + ".png", texture.picture.EncodePng());
    }
}

void BakePackagedSprites(Job& job) {
    const Node source = job.ReadYaml(job.source());
    source.AllowOnly("from into width height sprites");
    const auto side = [&](const char* key) {
        // Tested before the cut to an integer, so 0.5 is refused and 64.9 becomes 64.
        if (source.At(key).AsFloat() < 1) source.At(key).Fail("must be at least 1");
        return static_cast<int>(source.At(key).AsFloat());
    };

    std::vector<SpriteSource> sprites;
    for (const auto& [name, file] : source.At("sprites").AsMap()) {
        const std::string path = source.At("from").AsText() + '/' + file.AsText() + ".png";
        if (!job.Exists(path)) file.Fail(path + " is not installed; run scripts/setup");
        sprites.push_back({source.At("into").AsText() + '/' + name,
                           Picture::Decode(job.Read(path)).Shrunk(side("width"), side("height"))});
    }
    WriteAtlas(job, std::move(sprites));
}

}  // namespace gorath::bake
