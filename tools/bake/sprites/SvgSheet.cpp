/*
 * Turns the text of one SVG file into sprite pictures. A small scanner collects the opening tags,
 * and repeated ids are refused before anything is drawn. For a symbol, the whole sheet is put
 * under a new root with a use element at its end, so that the gradients, styles and helper symbols
 * it refers to still resolve. librsvg and Cairo then render that text at the box's size times the
 * density, and the texels are converted from Cairo's form.
 */
#include "bake/sprites/SvgSheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace gorath::bake {
namespace {

constexpr int maxSide = 4096;

// One opening tag. Values stay as written between their quotes, entities included, and `start` and
// `end` are byte offsets into the sheet, where Reframe cuts it.
struct Tag {
    std::string element;
    std::map<std::string, std::string> attributes;
    std::size_t start = 0;
    std::size_t end = 0;  ///< Just past its closing bracket.

    std::string Text(const std::string& key) const {
        const auto found = attributes.find(key);
        return found == attributes.end() ? "" : found->second;
    }
    // Reads up to the first thing that is not a number: "0,0 64,32" gives four, "64px" gives 64
    // alone, and an absent attribute gives none.
    std::vector<float> Numbers(const std::string& key) const {
        std::string text = Text(key);
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        std::vector<float> numbers;
        for (float number = 0; stream >> number;) numbers.push_back(number);
        return numbers;
    }
};

/// Reads the tag that opens at `start`. Judging the XML is left to the renderer.
Tag ReadTag(const std::string& svg, std::size_t start) {
    std::size_t at = svg.find_first_of(" \t\r\n/>", start);
    Tag tag{.element = svg.substr(start + 1, at - start - 1), .start = start};
    for (;;) {
        // An equals sign before the next bracket means another attribute. Since `at` moves past
        // each closing quote, a ">" inside a value does not end the tag.
        const std::size_t stop = svg.find_first_of("=>", at);
        if (stop == std::string::npos) throw std::runtime_error("a tag is not closed");
        tag.end = stop + 1;
        if (svg[stop] == '>') return tag;

        const std::size_t open = svg.find_first_of("\"'", stop);
        const std::size_t close = open == std::string::npos ? open : svg.find(svg[open], open + 1);
        if (close == std::string::npos) throw std::runtime_error("a value is not closed");
        std::string key;
        std::istringstream(svg.substr(at, stop - at)) >> key;
        tag.attributes[key] = svg.substr(open + 1, close - open - 1);
        at = close + 1;
    }
}

/// Every opening tag, in the order written.
std::vector<Tag> ReadTags(const std::string& svg) {
    std::vector<Tag> tags;
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at)) {
        if (svg.compare(at, 4, "<!--") == 0) {
            // Tags inside a comment must not count. If the comment is not closed, `at` becomes
            // npos, the next find gives npos too, and reading ends without an error.
            at = svg.find("-->", at);
        } else if (svg.compare(at, 9, "<![CDATA[") == 0) {
            at = svg.find("]]>", at);
        } else if (svg[at + 1] == '/' || svg[at + 1] == '!' || svg[at + 1] == '?') {
            ++at;
        } else {
            at = tags.emplace_back(ReadTag(svg, at)).end;
        }
    }
    return tags;
}

/// The renderer would take the first of two equal ids without a word, and draw a wrong or blank
/// picture.
void RefuseDuplicateIds(const std::string& svg, const std::vector<Tag>& tags) {
    const auto lineOf = [&](const Tag& tag) {
        return 1 + std::count(svg.begin(), svg.begin() + tag.start, '\n');
    };
    std::map<std::string, const Tag*> owners;
    for (const Tag& tag : tags) {
        const std::string id = tag.Text("id");
        if (id.empty()) continue;
        // The map points into `tags`, which must not change meanwhile. When the id is taken,
        // emplace keeps the first owner, which the message names.
        const auto [owner, isNew] = owners.emplace(id, &tag);
        if (isNew) continue;
        const Tag& first = *owner->second;
        throw std::runtime_error(
            fmt::format("the id \"{}\" is used twice: by <{}> on line {} and by <{}> on line {}",
                        id, first.element, lineOf(first), tag.element, lineOf(tag)));
    }
}

/// Cairo's texels are premultiplied, and packed as ARGB in a native word.
Texel FromCairo(Texel stored) {
    // A texel of 0x80400000 has alpha 128 and red 64, and its red becomes 64 * 255 / 128 = 127.
    // Taking alpha as at least 1 avoids dividing by zero on clear texels, and the cap keeps a
    // channel above its alpha from wrapping round.
    std::uint32_t argb = 0;
    std::memcpy(&argb, &stored, sizeof argb);
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(
            std::min(255u, (argb >> shift & 255) * 255 / std::max(alpha, 1u)));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Picture Rasterise(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const auto check = [&] {
        if (!error) return;
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw std::runtime_error(error->message);
    };
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    check();

    Picture picture(width, height);
    // Cairo draws straight into the picture's memory, so the surface is destroyed, which finishes
    // any pending drawing, before the texels are read. The error is checked only after both Cairo
    // objects are gone, so that throwing does not leak them.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.texels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(document.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    check();

    for (Texel& texel : picture.texels) texel = FromCairo(texel);
    return picture;
}

/// The left, top, width and height that a tag shows.
std::vector<float> ViewBox(const Tag& tag, const std::string& name) {
    // A viewBox without exactly four numbers counts as absent, and the box then starts at 0, 0.
    const auto box = tag.Numbers("viewBox"), width = tag.Numbers("width"),
               height = tag.Numbers("height");
    if (box.size() == 4) return box;
    if (width.empty() || height.empty()) throw std::runtime_error(name + ": viewBox is missing");
    return {0, 0, width[0], height[0]};
}

SpriteSource Draw(const std::string& svg, const Tag& tag, const std::string& name, float density) {
    SpriteSource sprite{.name = name, .density = density};
    if (const auto own = tag.Numbers("data-density"); !own.empty()) sprite.density = own[0];

    const auto border = tag.Numbers("data-border"), pivot = tag.Numbers("data-pivot");
    if (border.size() == 3 || border.size() > 4 || (!pivot.empty() && pivot.size() != 2)) {
        throw std::runtime_error(name + ": data-border takes 1, 2 or 4 numbers and data-pivot 2");
    }
    // One number serves all four sides, two alternate (4 and 8 give 4, 8, 4, 8), and four are
    // taken in turn.
    for (std::size_t side = 0; side < 4 && !border.empty(); ++side) {
        sprite.border[side] = border[side % border.size()];
    }
    std::ranges::copy(pivot, sprite.pivot.begin());

    const std::vector<float> box = ViewBox(tag, name);
    const float width = std::round(box[2] * sprite.density),
                height = std::round(box[3] * sprite.density);
    // A 24 by 24 box at density 2 gives 48 by 48 texels; a side that rounds to 0 is refused. This
    // comes before the conversion to int and the allocation of the picture.
    if (std::min(width, height) < 1 || std::max(width, height) > maxSide) {
        throw std::runtime_error(
            fmt::format("{}: each side must be 1 to {} texels", name, maxSide));
    }
    sprite.picture = Rasterise(svg, static_cast<int>(width), static_cast<int>(height));
    return sprite;
}

/// The sheet under a root of the given size that keeps the root's styles, with `extra` at its end.
/// Lines stay where they were, for the renderer's complaints.
std::string Reframe(const std::string& svg, const Tag& root, const std::vector<float>& box,
                    const std::string& extra) {
    auto attributes = root.attributes;
    attributes.erase("width");
    attributes.erase("height");
    attributes["viewBox"] = fmt::format("{}", fmt::join(box, " "));
    attributes["xmlns"] = "http://www.w3.org/2000/svg";

    std::string document = "<svg";
    for (const auto& [key, value] : attributes) {
        // A value was read up to its own kind of quote, so it cannot hold both kinds, and one of
        // the two fits round it.
        document +=
            fmt::format(" {0}={1}{2}{1}", key, value.find('"') == value.npos ? '"' : '\'', value);
    }
    document.append(std::count(svg.begin(), svg.begin() + root.end, '\n'), '\n');
    return document + '>' + svg.substr(root.end, svg.rfind("</svg") - root.end) + extra + "</svg>";
}

}  // namespace

std::vector<SpriteSource> DrawSvgSheet(const std::string& svg, const std::string& name,
                                       float defaultDensity) {
    const std::vector<Tag> tags = ReadTags(svg);
    if (tags.empty() || tags.front().element != "svg") throw std::runtime_error("no <svg> element");
    RefuseDuplicateIds(svg, tags);
    const Tag& root = tags.front();
    // The sheet's density replaces the caller's, and a symbol's own replaces both in Draw.
    if (const auto own = root.Numbers("data-density"); !own.empty()) defaultDensity = own[0];
    // A sheet drawn only on the interface canvas, near its own size, needs no halved copies.
    const auto mipLevels = root.Numbers("data-mip-levels");

    std::vector<SpriteSource> sprites;
    for (const Tag& symbol : tags) {
        const std::string id = symbol.Text("id");
        if (symbol.element != "symbol" || id.starts_with('_')) continue;
        const std::string spriteName = name + '/' + id;
        const std::vector<float> box = ViewBox(symbol, spriteName);
        // The use element fits the symbol's box to its own, which takes out the left and top: a
        // symbol at "100 0 24 24" is drawn in a frame of "0 0 24 24".
        const std::string use =
            fmt::format(R"(<use href="#{}" width="{}" height="{}"/>)", id, box[2], box[3]);
        sprites.push_back(Draw(Reframe(svg, root, {0, 0, box[2], box[3]}, use), symbol, spriteName,
                               defaultDensity));
    }
    // Reached also when the sheet's symbols are all for reuse. The root then keeps its own left
    // and top.
    if (sprites.empty()) {
        sprites.push_back(
            Draw(Reframe(svg, root, ViewBox(root, name), ""), root, name, defaultDensity));
    }
    if (!mipLevels.empty()) {
        for (SpriteSource& sprite : sprites) sprite.mipLevels = int(mipLevels[0]);
    }
    return sprites;
}

}  // namespace gorath::bake
