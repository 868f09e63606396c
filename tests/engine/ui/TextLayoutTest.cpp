/*
 * Pins down how text is broken into lines, fitted to a box, cut with an ellipsis and placed, and
 * how colour tags and the shared glyph atlas behave. The fixture's format is the state that the
 * layout tests share with their helpers: a test changes it step by step, so a later expectation
 * depends on the assignments before it. Lines turns letter positions into a plain string, and
 * WidthOf supplies box widths that follow the font's own measurements.
 */
#include "engine/ui/TextLayout.h"

#include <gmock/gmock.h>

#include "base/text/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextBlock.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class TextLayoutTest : public WorldTest {
protected:
    // Passes on only the font and size, so a box or line limit already set in format cannot
    // distort the measurement.
    float WidthOf(std::string_view text) const {
        return TextLayout::Of(text, {.font = format.font, .size = format.size}).extent.x;
    }

    /// The letters without blanks, with a slash where a line ends.
    std::string Lines(std::string_view text) const {
        std::string lines;
        // Empty until the first letter, which is then compared with itself, so no slash comes
        // before it.
        std::optional<float> baseline;
        for (const PlacedLetter& letter : TextLayout::Of(text, format).letters) {
            // The comparison is exact: letters of one line must carry the very same y, or a slash
            // appears between them.
            if (baseline.value_or(letter.pen.y) != letter.pen.y) lines += '/';
            baseline = letter.pen.y;
            Utf8::Append(lines, letter.code);
        }
        return lines;
    }

    TextFormat format{.font = Font::Default(), .size = 30};
};

TEST_F(TextLayoutTest, BreaksAtBlanksAndHyphensAndOnlyThenInsideWords) {
    // Room for four letters and a blank, but not for five letters. So "nnnnnn" splits after the
    // fourth, while in "n nnnnnn" the long word first moves to a line of its own and is split
    // there.
    format.box.x = WidthOf("nn nn");
    const std::pair<const char*, const char*> cases[] = {
        {"nn nn", "nnnn"},         {"nn nn nn", "nnnn/nn"},
        {"nn      nn", "nn/nn"},   {"nnn-nnn", "nnn-/nnn"},
        {"nnnnnn", "nnnn/nn"},     {"n\r\nn", "n/n"},
        {"n nnnnnn", "n/nnnn/nn"}, {"", ""},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text), lines) << text;

    // No letter fits a width of 1, yet each line still takes one, so the layout gets to the end of
    // the text.
    format.box.x = 1;
    EXPECT_EQ(Lines("ab"), "a/b");
    format.maxLines = 1;
    EXPECT_EQ(Lines("ab"), "a");
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatKeepsWordsWholeAndInside) {
    // The width is measured at size 30, and 30 * 0.7 = 21 is the largest size that holds the word.
    // The height would allow several lines, but the word must not be split to gain a larger size.
    format.box = {WidthOf("Tournament") * 0.7f, 200};
    format.minSize = 10;
    const TextLayout fitted = TextLayout::Of("Tournament", format);
    EXPECT_EQ(fitted.size, 21);
    EXPECT_EQ(fitted.lineCount, 1);

    // Too low even for the smallest size, so the search stops at 10 and reports the failure
    // through fits.
    format.box.y = 5;
    const TextLayout cramped = TextLayout::Of("Tournament", format);
    EXPECT_EQ(cramped.size, 10);
    EXPECT_FALSE(cramped.fits);
}

TEST_F(TextLayoutTest, WhatBestFitCannotSaveEndsInAnEllipsisAtTheSmallestSize) {
    format.minSize = 20;
    format.maxLines = 1;
    format.ellipsis = true;
    // Measures at minSize, not at format.size, because the cut is made at the smallest size.
    const auto widthAtSmallest = [this](std::string_view text) {
        return TextLayout::Of(text, {.font = format.font, .size = format.minSize}).extent.x;
    };
    // Room for "Wil" and an ellipsis only: the cut falls after the blank, which goes.
    format.box = {widthAtSmallest("Wil\u2026"), 40};
    const TextLayout cut = TextLayout::Of("Wil helmina Bright", format);
    EXPECT_EQ(Lines("Wil helmina Bright"), "Wil…");
    EXPECT_TRUE(cut.fits);
    EXPECT_TRUE(cut.shortened);
    EXPECT_EQ(cut.size, format.minSize);

    // What fits after best fit is left whole, and so is everything without the ellipsis.
    EXPECT_EQ(Lines("Wil"), "Wil");
    EXPECT_FALSE(TextLayout::Of("Wil", format).shortened);
    format.ellipsis = false;
    EXPECT_FALSE(TextLayout::Of("Wil helmina Bright", format).fits);
    format.ellipsis = true;

    // A colour tag carries over to the ellipsis; a box too small for a letter keeps the ellipsis.
    const TextLayout marked = TextLayout::Of("<color=#FF0000>Wilhelmina</color>", format);
    // Stops the test here if nothing was laid out, since back() needs a letter.
    ASSERT_FALSE(marked.letters.empty());
    EXPECT_EQ(marked.letters.back().code, U'\u2026');
    EXPECT_EQ(marked.letters.back().color, Color::red);
    format.box.x = 1;
    EXPECT_EQ(Lines("Wilhelmina"), "…");
}

TEST_F(TextLayoutTest, CapitalsSitInTheMiddleOfTheirBoxInEveryFont) {
    // The middle of this box is at 50 and 30, the numbers expected below.
    format.box = {100, 60};
    for (const char* path : {"fonts/title", "fonts/label"}) {
        format.font = Asset::Load<Font>(path);
        const Vector2 pen = TextLayout::Of("H", format).letters.at(0).pen;
        // The pen is not the edge of the ink: the bitmap's offset and half its size must be added
        // to get the middle of the visible letter. The tolerance of 1 leaves room for whole
        // pixels.
        const GlyphBitmap ink = format.font->Rasterize('H', format.size, 0, FontStyle::Normal);
        EXPECT_NEAR(pen.x + ink.left + ink.width / 2.0, 50, 1) << path;
        EXPECT_NEAR(pen.y + ink.bottom + ink.height / 2.0, 30, 1) << path;
    }
}

TEST(TextMarkupTest, TagsNestAndLookalikesStay) {
    // Closing a tag returns to the colour around it, so "d" is red again and "e" has none. The
    // second letter takes two bytes in UTF-8 but yields one entry.
    const auto letters = ParseText("a<color=#FF0000>б<color=#0000FF>c</color>d</color>e", true);
    std::vector<std::optional<Color>> colors;
    for (const MarkedLetter& letter : letters) colors.push_back(letter.color);
    EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, Color::red, Color::blue, Color::red,
                                             std::nullopt));

    // An unknown tag, a closing tag without an opening one, a bad colour, an unfinished tag and
    // bare brackets all count as text.
    for (const char* text :
         {"<Test user>", "a</color>", "<color=#nope>a", "<color=#FF0000", "<<"}) {
        EXPECT_EQ(StripMarkup(text), text);
    }
    // With markup off, the tag's 15 characters are 15 letters.
    EXPECT_EQ(ParseText("<color=#FF0000>", false).size(), 15u);
}

TEST_F(TextLayoutTest, AFullAtlasStartsOverAndMakesTextsStale) {
    TextBlock block;
    VertexList vertices;
    block.Arrange("Hello", format);
    block.Build(vertices, {}, {}, 1);
    GlyphAtlas& atlas = GlyphAtlas::current();
    // A new frame alone must not make the text stale; otherwise the later check would prove
    // nothing about the full atlas.
    atlas.BeginFrame();
    EXPECT_FALSE(block.IsStale({}, {}, 1));

    // Asks for 20 sizes of 26 letters, 520 large glyphs, to use up the atlas.
    for (int size = 200; size < 220; ++size) {
        for (char32_t letter = 'A'; letter <= 'Z'; ++letter)
            atlas.Find({format.font, letter, size});
    }
    // The last glyph the loop asked for. Its width of 0 shows that there was no room left, which
    // the rest of the test relies on.
    const GlyphAtlas::Key last{format.font, 'Z', 219};
    ASSERT_EQ(atlas.Find(last).area.width, 0);
    // The atlas starts over at the frame's beginning, not in the middle of one. The built vertices
    // then no longer match it, and the glyph refused before finds room.
    atlas.BeginFrame();
    EXPECT_TRUE(block.IsStale({}, {}, 1));
    EXPECT_GT(atlas.Find(last).area.width, 0);
}

}  // namespace
}  // namespace gorath
