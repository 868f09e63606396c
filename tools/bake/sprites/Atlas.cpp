/*
 * Packs sprites onto PNG pages and records where each one landed. WriteAtlas sorts the sprites
 * tallest first, then takes pages off the front of the list: FillPage chooses positions, Paint
 * draws them and ListLine writes one line of JSON for each cell. WriteSpriteIndex later merges
 * those lists as plain text, so it depends on the line format that ListLine keeps.
 */
#include "bake/sprites/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <sstream>

#include "bake/Files.h"
#include "bake/Job.h"

namespace gorath::bake {
namespace {

constexpr int maxPageSize = 2048;
/// Around each sprite, filled with its edge. Cells also start on multiples of it, so that the mip
/// levels of neighbours do not mix.
constexpr int margin = 4;
/// One line of `"name":{...}` for each sprite.
constexpr std::string_view listSuffix = ".sprites";

// The picture with a margin on both sides, rounded up to a multiple of 4: 10 texels need 18 and
// get 20.
int CellSize(int texels) {
    return (texels + 3 * margin - 1) / margin * margin;
}

struct Cell {
    // Points into the vector of WriteAtlas, which must not be sorted or grown while a page is in
    // use.
    const SpriteSource* sprite;
    int x, y;
};

struct Page {
    int width = 0, height = 0;
    std::vector<Cell> cells;
};

/// Fills shelves with as many of `sprites`, which come tallest first, as fit on one page.
Page FillPage(std::span<const SpriteSource> sprites) {
    double area = 0;
    for (const SpriteSource& sprite : sprites) {
        area += CellSize(sprite.picture.width) * CellSize(sprite.picture.height);
    }
    // The side of a square of the same area and a little more, as shelves waste some room: 10000
    // texels give 130.
    const int shelfWidth = std::min(maxPageSize, static_cast<int>(1.3 * std::sqrt(area)));

    Page page;
    int x = 0, y = 0;
    for (const SpriteSource& sprite : sprites) {
        const int width = CellSize(sprite.picture.width), height = CellSize(sprite.picture.height);
        // A sprite wider than the shelf still lands here, on a shelf of its own, and widens the
        // page.
        if (x + width > shelfWidth) {
            x = 0;
            y = page.height;
        }
        // The first shelf takes any height, so a page holds at least one sprite and the loop in
        // WriteAtlas ends. Stopping here instead of trying smaller sprites keeps the cells a
        // leading run, which WriteAtlas counts off.
        if (y > 0 && y + height > maxPageSize) break;
        page.cells.push_back({&sprite, x + margin, y + margin});
        x += width;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + height);
    }
    return page;
}

Picture Paint(const Page& page) {
    Picture canvas(page.width, page.height);
    for (const Cell& cell : page.cells) {
        const Picture& picture = cell.sprite->picture;
        for (int y = -margin; y < picture.height + margin; ++y) {
            for (int x = -margin; x < picture.width + margin; ++x) {
                canvas.At(cell.x + x, cell.y + y) = picture.At(
                    std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
            }
        }
    }
    return canvas;
}

std::string ListLine(const Cell& cell, const std::string& texture) {
    const SpriteSource& sprite = *cell.sprite;
    Node border = Node::List();
    // Interface units become texels: 6 at density 2 is 12.
    for (const float side : sprite.border)
        border.items.emplace_back(std::round(side * sprite.density));
    Node entry = Node::Map({
        {"texture", texture},
        {"rect", Node::List({cell.x, cell.y, sprite.picture.width, sprite.picture.height})},
        {"border", border},
        {"pivot", Node::List({sprite.pivot[0], sprite.pivot[1]})},
        {"density", sprite.density},
    });
    if (sprite.mipLevels) entry.members.emplace_back("mipLevels", *sprite.mipLevels);
    return fmt::format("{}:{}\n", Node(ResourcePath(sprite.name)).ToJson(), entry.ToJson());
}

}  // namespace

void WriteAtlas(Job& job, std::vector<SpriteSource> sprites) {
    std::ranges::sort(sprites, std::greater(),
                      [](const SpriteSource& sprite) { return sprite.picture.height; });
    for (SpriteSource& sprite : sprites) sprite.picture.BleedColours();

    const std::string stem = ResourcePath("atlases/" + job.stem());
    std::string list;
    std::span<const SpriteSource> left = sprites;
    for (int number = 0; !left.empty(); ++number) {
        const Page page = FillPage(left);
        const std::string texture = fmt::format("{}-{}", stem, number);
        job.Write(texture + ".png", Paint(page).EncodePng());
        for (const Cell& cell : page.cells) list += ListLine(cell, texture);
        left = left.subspan(page.cells.size());
    }
    job.Write(stem + std::string(listSuffix), list);
}

std::vector<std::string> WriteSpriteIndex(const std::filesystem::path& outputDir,
                                          const std::set<std::string>& outputs) {
    std::vector<std::string> complaints;
    std::map<std::string, std::string> listOfName;
    std::string entries;
    for (const std::string& output : outputs) {
        if (!output.ends_with(listSuffix)) continue;
        std::istringstream lines(ReadFile(outputDir / output).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            // Everything before the first ":{" is the quoted name. The map keeps the earlier list,
            // and as outputs is sorted, the same source wins on every run.
            const auto [first, isNew] = listOfName.emplace(line.substr(0, line.find(":{")), output);
            if (isNew) {
                entries += (entries.empty() ? "" : ",\n") + line;
            } else {
                complaints.push_back(fmt::format("{}: the sprite {} is also in {}", output,
                                                 first->first, first->second));
            }
        }
    }
    // Without entries this is still a valid, empty object.
    WriteFile(outputDir / "sprites/index.json", "{" + entries + "}\n");
    return complaints;
}

}  // namespace gorath::bake
