/*
 * Draws a few small templates with the gallery command and checks which sheet they land on, then
 * decodes the interface sheet and samples its pixels to prove that they were really drawn.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/Command.h"
#include "engine/render/Texture.h"
#include "engine/scene/ContentFiles.h"

namespace gorath::drive {
namespace {

TEST(Gallery, SortsTemplatesOntoSheetsAndDrawsThem) {
    const ContentFiles::Overlay effect("probe/spark.json", R"({"include": "preview/blast"})");
    // A collider alone has nothing to draw, so the four templates make three exhibits.
    const ContentFiles::Overlay plain("probe/plain.json", R"({"BoxCollider": {}})");
    const ContentFiles::Overlay canvas("probe/a.json", R"({"LayoutRect": {"size": [90, 90]},
        "Image": {"solid": true, "color": "#FF0000"}})");
    const ContentFiles::Overlay widget(
        "probe/b.json", R"({"Widget": {"size": [90, 90], "solid": true, "color": "#0000FF"}})");
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("gorath-gallery-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);

    const Json report =
        drive::Run("gallery", {{{"OUT_DIR", folder.string()}, {"--only", "probe/"}}});
    EXPECT_EQ(report.At("errors"), 0);
    EXPECT_EQ(report.At("exhibits"), 3);
    EXPECT_TRUE(std::filesystem::exists(folder / "probe.effects.png"));

    std::ostringstream png;
    // Reads the whole image into memory, so the folder can go before decoding.
    png << std::ifstream(folder / "probe.interface.png", std::ios::binary).rdbuf();
    std::filesystem::remove_all(folder);
    const std::shared_ptr<Texture> sheet = Texture::Decode(AsBytes(png.view()));
    ASSERT_TRUE(sheet);
    // Two exhibits share the sheet side by side, red before blue. The samples fall in the middle
    // of each half: on a sheet 200 wide, at 50 and 150.
    EXPECT_EQ(sheet->GetPixel(sheet->width() / 4, sheet->height() / 2), Color(1, 0, 0));
    EXPECT_EQ(sheet->GetPixel(sheet->width() * 3 / 4, sheet->height() / 2), Color(0, 0, 1));
}

}  // namespace
}  // namespace gorath::drive
