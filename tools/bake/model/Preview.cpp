/*
 * Turns model sources into one contact sheet. A model gives either one row of stills, in its
 * stance and followed by its portraits, or rows of frames sampled from its clips. The rows of all
 * models gather in one list, which `LayOut` stacks from the top down and blends onto a plain
 * background. The rows own the pictures, and `LayOut` only points to them while it pastes.
 */
#include "bake/model/Preview.h"

#include <fmt/format.h>

#include "bake/Job.h"
#include "bake/model/Model.h"
#include "bake/model/Photograph.h"
#include "bake/model/Portraits.h"

namespace gorath::bake {
namespace {

using Row = std::vector<Picture>;

constexpr int viewSize = 260, frameSize = 150, framesPerClip = 6, clipsPerRow = 2;
constexpr float battleYaw = 52, battlePitch = 33;

Row Views(const Model& model, const Triangles& triangles) {
    // The four views show the stance, while the portraits below start from the unposed triangles.
    const Triangles posed = Skinned(triangles, model.Stance().SkinMatrices());
    Row row;
    for (const vec2 angles : {vec2(10, 8), vec2(battleYaw, battlePitch),
                              vec2(-battleYaw, battlePitch), vec2(145, 15)}) {
        Shot shot{.yaw = angles.x, .pitch = angles.y, .size = viewSize, .outline = 0};
        shot.Fit(posed);
        row.push_back(Photograph(posed, shot));
    }
    for (SpriteSource& portrait : DrawPortraits(model, triangles, ""))
        row.push_back(std::move(portrait.picture));
    return row;
}

void AddClipRows(std::vector<Row>& rows, const Model& model, const Triangles& triangles) {
    Shot shot{.yaw = -battleYaw, .pitch = 20, .size = frameSize, .outline = 0};
    // Fitted once, to the rest shape, so that all of a model's frames share one framing. The wider
    // span leaves room for limbs that reach beyond rest.
    shot.Fit(triangles);
    shot.span *= 1.3f;
    int count = 0;
    for (const std::string& name : model.ClipNames()) {
        // Clips 0, 2, 4 and so on open a row. The count restarts for each model, so a model never
        // continues another's row.
        if (count++ % clipsPerRow == 0) rows.emplace_back();
        const Clip clip = model.MakeClip(name);
        for (float frame = 0; frame < framesPerClip; ++frame) {
            // Six frames fall at 0, 0.2, 0.4, 0.6, 0.8 and 1, so both ends of the clip show.
            const Pose pose = clip.Sample(frame / (framesPerClip - 1));
            rows.back().push_back(Photograph(Skinned(triangles, pose.SkinMatrices()), shot));
        }
    }
}

// Blends by the alpha of `picture` and leaves the sheet's own alpha alone: 200 at alpha 128 over
// 150 gives 175. Nothing is clipped here, so the sheet must already be large enough.
void Paste(Picture& sheet, const Picture& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Texel over = picture.At(x, y);
            Texel& under = sheet.At(left + x, top + y);
            for (const auto channel : {&Texel::r, &Texel::g, &Texel::b}) {
                under.*channel = static_cast<std::uint8_t>(
                    (over.*channel * over.a + under.*channel * (255 - over.a)) / 255);
            }
        }
    }
}

Picture LayOut(const std::vector<Row>& rows) {
    struct Place {
        const Picture* picture;
        int x, y;
    };
    std::vector<Place> places;
    int width = 1, height = 0;
    for (const Row& row : rows) {
        int x = 0;
        // Taken before the row's pictures raise `height`, so that they share one top edge.
        const int y = height;
        for (const Picture& picture : row) {
            places.push_back({&picture, x, y});
            x += picture.width;
            width = std::max(width, x);
            height = std::max(height, y + picture.height);
        }
    }
    Picture sheet(width, std::max(height, 1));
    std::ranges::fill(sheet.texels, Texel{150, 186, 218, 255});
    for (const Place& place : places) Paste(sheet, *place.picture, place.x, place.y);
    return sheet;
}

}  // namespace

Picture PreviewModels(const std::filesystem::path& sourceDir,
                      const std::vector<std::string>& models, bool showsClips) {
    std::vector<Row> rows;
    for (const std::string& name : models) {
        Job job("models/" + name + ".yaml", sourceDir, {});
        const Model model(job);
        const Triangles triangles = model.Build(1);
        fmt::print("{}: {} triangles\n", name, triangles.size());
        if (showsClips) {
            AddClipRows(rows, model, triangles);
        } else {
            rows.push_back(Views(model, triangles));
        }
    }
    return LayOut(rows);
}

}  // namespace gorath::bake
