/*
 * Reads font files through FreeType and answers with metrics in ems and coverage bitmaps in
 * pixels. Font picks a Face for each letter, its own or one from the fallback, and the Face does
 * the work. A Face remembers the index and advance of each letter it was asked for, but draws a
 * bitmap anew on each call. Measuring and drawing share the one glyph slot of the FreeType face,
 * so whatever is loaded there lasts only until the next load.
 */
#include "engine/ui/Font.h"

#include "engine/scene/ContentFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace gorath {
namespace {

constexpr std::string_view defaultPath = "fonts/label";
constexpr std::string_view fallbackPath = "fonts/fallback";

/// FreeType measures in 64ths of a pixel.
constexpr int subpixels = 64;

// Makes a FreeType release function the deleter of a unique_ptr, so that handles are freed on
// early returns and exceptions too.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
using LibraryHandle = std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>>;
using FaceHandle = std::unique_ptr<FT_FaceRec_, Releaser<FT_Done_Face>>;
using GlyphHandle = std::unique_ptr<FT_GlyphRec_, Releaser<FT_Done_Glyph>>;
using StrokerHandle = std::unique_ptr<FT_StrokerRec_, Releaser<FT_Stroker_Done>>;

void ApplyStyle(FT_Outline& shape, int size, FontStyle style) {
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) {
        // The strength is in 64ths of a pixel and comes to 1/32 em: at size 32 it is 64, one whole
        // pixel.
        FT_Outline_Embolden(&shape, size * subpixels / 32);
    }
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) {
        // The entries are 16.16 fixed point. 0x3400 is about 0.2, so a point 10 pixels above the
        // baseline moves 2 pixels to the right, and the baseline stays where it is.
        const FT_Matrix slant{.xx = 0x10000, .xy = 0x3400, .yx = 0, .yy = 0x10000};
        FT_Outline_Transform(&shape, &slant);
    }
}

/// An empty bitmap with room for `shape` and a margin around it.
GlyphBitmap BitmapAround(const FT_Outline& shape, float margin) {
    FT_BBox box;
    // The control box may be larger than the drawn shape but not smaller, so no coverage falls
    // outside.
    FT_Outline_Get_CBox(&shape, &box);
    const auto pixels = [](FT_Pos position) { return static_cast<float>(position) / subpixels; };
    GlyphBitmap bitmap;
    // Rounds outwards. A left edge at -32 is -0.5 pixels; with a margin of 1 it becomes -1.5 and
    // then -2.
    bitmap.left = static_cast<int>(std::floor(pixels(box.xMin) - margin));
    bitmap.bottom = static_cast<int>(std::floor(pixels(box.yMin) - margin));
    bitmap.width = static_cast<int>(std::ceil(pixels(box.xMax) + margin)) - bitmap.left;
    bitmap.height = static_cast<int>(std::ceil(pixels(box.yMax) + margin)) - bitmap.bottom;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    return bitmap;
}

/// Adds the coverage of `shape` to what the bitmap already holds.
void Paint(FT_Library library, FT_Outline& shape, GlyphBitmap& bitmap) {
    FT_Raster_Params raster{};
    // In direct mode FreeType hands over spans instead of filling a bitmap, and the clip box keeps
    // them within the coverage array.
    raster.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    raster.clip_box = {bitmap.left, bitmap.bottom, bitmap.left + bitmap.width,
                       bitmap.bottom + bitmap.height};
    raster.user = &bitmap;
    raster.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        auto& target = *static_cast<GlyphBitmap*>(user);
        // Offset such that adding x gives the index. With left -1, bottom -2 and width 10, the
        // pixel at 0, 0 has the index 2 * 10 + 1 = 21.
        const int row = (y - target.bottom) * target.width - target.left;
        for (const FT_Span& span : std::span(spans, count)) {
            for (int x = span.x; x < span.x + span.len; ++x) {
                // The larger value wins, because a stroke overlaps the filled letter and a sum
                // could overflow a byte.
                target.coverage[row + x] = std::max(target.coverage[row + x], span.coverage);
            }
        }
    };
    FT_Outline_Render(library, &shape, &raster);
}

}  // namespace

/// One font file, opened in FreeType.
class Font::Face {
public:
    struct Letter {
        FT_UInt index = 0;  ///< 0 when the file lacks the letter.
        float advance = 0;
    };

    explicit Face(std::string bytes) : file(std::move(bytes)) {
        FT_Library openedLibrary = nullptr;
        FT_Init_FreeType(&openedLibrary);
        library.reset(openedLibrary);

        FT_Face opened = nullptr;
        FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(file.data()),
                           static_cast<FT_Long>(file.size()), 0, &opened);
        face.reset(opened);
        if (!face || !FT_IS_SCALABLE(face)) {
            throw std::runtime_error("not a scalable font");
        }
        // Without scaling, metrics come in font units. If the load fails, the preset height stays.
        if (FT_Load_Char(face.get(), 'H', FT_LOAD_NO_SCALE) == 0) {
            capHeight = Ems(face->glyph->metrics.horiBearingY);
        }
    }

    // A letter that the file lacks is remembered too, with index 0 and the advance of the glyph
    // that stands in for missing ones. The reference stays valid as the map grows.
    const Letter& Find(char32_t code) {
        const auto [entry, isNew] = letters.try_emplace(code);
        Letter& letter = entry->second;
        if (isNew) {
            letter.index = FT_Get_Char_Index(face.get(), code);
            if (FT_Load_Glyph(face.get(), letter.index, FT_LOAD_NO_SCALE) == 0) {
                letter.advance = Ems(face->glyph->metrics.horiAdvance);
            }
        }
        return letter;
    }

    float Kerning(char32_t left, char32_t right) {
        FT_Vector kerning{};
        FT_Get_Kerning(face.get(), Find(left).index, Find(right).index, FT_KERNING_UNSCALED,
                       &kerning);
        return Ems(kerning.x);
    }

    GlyphBitmap Rasterize(char32_t code, int size, float outline, FontStyle style) {
        // Looked up before the glyph is loaded, since Find may load another into the same slot.
        const FT_UInt index = Find(code).index;
        // A space has no outline points, so it ends here with an empty bitmap, as does a failed
        // load.
        if (FT_Set_Pixel_Sizes(face.get(), 0, size) != 0 ||
            FT_Load_Glyph(face.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            face->glyph->outline.n_points == 0) {
            return {};
        }
        FT_Outline& shape = face->glyph->outline;
        // Changes the outline within the slot. It has to come before the measuring and the stroke,
        // which both work on the styled shape.
        ApplyStyle(shape, size, style);
        GlyphBitmap bitmap = BitmapAround(shape, outline);
        Paint(library.get(), shape, bitmap);
        if (outline > 0) {
            PaintStroke(outline, bitmap);
        }
        return bitmap;
    }

    float capHeight = 0.7f;

private:
    // Turns font units into ems: 700 units in a font of 1000 to the em are 0.7.
    [[nodiscard]] float Ems(FT_Pos units) const {
        return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    }

    /// Runs a round pen along the contours of the loaded glyph.
    void PaintStroke(float radius, GlyphBitmap& bitmap) {
        FT_Stroker pen = nullptr;
        FT_Stroker_New(library.get(), &pen);
        const StrokerHandle ownedPen(pen);
        FT_Stroker_Set(pen, std::lround(radius * subpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);

        FT_Glyph glyph = nullptr;
        FT_Get_Glyph(face->glyph, &glyph);
        // With destroy at 0, stroking puts a new glyph into the variable and leaves the old one
        // alone, so each needs an owner.
        const GlyphHandle original(glyph);
        if (FT_Glyph_Stroke(&glyph, pen, /*destroy=*/0) == 0) {
            const GlyphHandle stroke(glyph);
            Paint(library.get(), reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, bitmap);
        }
    }

    // The order of these members matters. FreeType reads from the bytes as long as the face is
    // open, and the face must be released before its library; members are destroyed in reverse.
    std::string file;
    LibraryHandle library;
    FaceHandle face;
    std::unordered_map<char32_t, Letter> letters;
};

std::shared_ptr<Font> Font::LoadAsset(const std::string& path) {
    std::optional<std::string> file = ContentFiles::Read(path + ".ttf");
    if (!file) return nullptr;
    // The fallback font gets no fallback of its own, or loading it would ask for itself.
    return std::make_shared<Font>(std::move(*file),
                                  path == fallbackPath ? nullptr : Load<Font>(fallbackPath));
}

std::shared_ptr<Font> Font::Default() {
    return Load<Font>(defaultPath);
}

Font::Font(std::string file, std::shared_ptr<Font> fallback)
    : face(std::make_unique<Face>(std::move(file))), fallback(std::move(fallback)) {}

// Defined here because Face is incomplete in the header, and its unique_ptr needs the full type to
// delete it.
Font::~Font() = default;

float Font::Advance(char32_t letter) const {
    return FaceFor(letter).Find(letter).advance;
}

float Font::Kerning(char32_t left, char32_t right) const {
    Face& leftFace = FaceFor(left);
    // Glyph indices mean something only within one file, so a pair from two faces gets no kerning.
    return &leftFace == &FaceFor(right) ? leftFace.Kerning(left, right) : 0;
}

float Font::capHeight() const {
    return face->capHeight;
}

GlyphBitmap Font::Rasterize(char32_t letter, int size, float outline, FontStyle style) const {
    return FaceFor(letter).Rasterize(letter, size, outline, style);
}

Font::Face& Font::FaceFor(char32_t letter) const {
    // Follows the chain of fallbacks. A letter that none of them has ends at the last font, which
    // shows its glyph for missing letters.
    return fallback && face->Find(letter).index == 0 ? fallback->FaceFor(letter) : *face;
}

}  // namespace gorath
