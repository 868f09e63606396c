#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace gorath {
namespace {

/// In ems. Fonts disagree wildly about their own line height, so all are given this one, with the
/// capitals centred in it: a caption then sits in the middle of its button in any face.
constexpr float lineHeight = 1.2f;

/// Forgives rounding, so that a text fits a box made from its own extent.
constexpr float slack = 0.01f;

float Limit(float side) {
    return side > 0 ? side + slack : Math::Infinity;
}

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Lines {
    std::vector<Line> lines;
    Vector2 extent;
    bool fits = true;
};

/// Measures a text once, in ems, and then sets it at any size.
class Typesetter {
public:
    Typesetter(std::vector<MarkedLetter> text, const TextFormat& format)
        : format(format), letters(std::move(text)) {
        pens.reserve(letters.size() + 1);
        pens.push_back(0);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const char32_t code = letters[i].code;
            const float kerning =
                i + 1 < letters.size() ? format.font->Kerning(code, letters[i + 1].code) : 0;
            pens.push_back(pens.back() + format.font->Advance(code) + kerning);
        }
    }

    [[nodiscard]] int LargestSizeThatFits() const {
        int size = format.size;
        while (format.minSize > 0 && size > format.minSize && !Break(size).fits) {
            --size;
        }
        return size;
    }

    /// The longest start of the text that fits at `size` with an ellipsis after it; at worst the
    /// ellipsis alone.
    [[nodiscard]] TextLayout SetShortened(int size) const {
        std::size_t fitting = 0;
        std::size_t tooLong = letters.size();
        while (tooLong - fitting > 1) {
            const std::size_t middle = (fitting + tooLong) / 2;
            if (Shortened(middle).Break(size).fits) {
                fitting = middle;
            } else {
                tooLong = middle;
            }
        }
        TextLayout layout = Shortened(fitting).Set(size);
        layout.shortened = true;
        return layout;
    }

    [[nodiscard]] TextLayout Set(int size) const {
        const Lines broken = Break(size);
        TextLayout layout;
        layout.size = size;
        layout.lineCount = static_cast<int>(broken.lines.size());
        layout.extent = broken.extent;
        layout.fits = broken.fits;

        const auto em = static_cast<float>(size);
        const Vector2 align = FractionOf(format.alignment);
        const float top = broken.extent.y + (format.box.y - broken.extent.y) * align.y;
        float baseline = top - em * (lineHeight + format.font->capHeight()) / 2;
        for (const Line& line : broken.lines) {
            const float left = (format.box.x - Width(line) * em) * align.x;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                if (letters[i].code != ' ') {
                    const float x = left + Width({line.begin, i}) * em;
                    layout.letters.push_back({letters[i], {x, baseline}});
                }
            }
            baseline -= em * lineHeight * format.lineSpacing;
        }
        return layout;
    }

private:
    /// The first `count` letters, without the blanks and breaks that end them, and an ellipsis
    /// in the colour of the last.
    [[nodiscard]] Typesetter Shortened(std::size_t count) const {
        std::vector<MarkedLetter> start(letters.begin(), letters.begin() + count);
        while (!start.empty() && (start.back().code == ' ' || start.back().code == '\n')) {
            start.pop_back();
        }
        const std::optional<Color> color = start.empty() ? std::nullopt : start.back().color;
        start.push_back({U'\u2026', color});
        return {std::move(start), format};
    }

    [[nodiscard]] float Width(Line line) const { return pens[line.end] - pens[line.begin]; }

    [[nodiscard]] Lines Break(int size) const {
        const auto em = static_cast<float>(size);
        const float room = format.wrap ? Limit(format.box.x) / em : Math::Infinity;
        Lines result;
        for (std::size_t next = 0; next < letters.size();) {
            if (format.maxLines > 0 && std::ssize(result.lines) == format.maxLines) {
                result.fits = false;
                break;
            }
            result.lines.push_back(TakeLine(next, room, result.fits));
            result.extent.x = std::max(result.extent.x, Width(result.lines.back()) * em);
        }
        if (!result.lines.empty()) {
            const auto gaps = static_cast<float>(result.lines.size() - 1);
            result.extent.y = em * lineHeight * (1 + gaps * format.lineSpacing);
        }
        // The air above and below the letters may overhang the box.
        const float inkHeight = result.extent.y - em * (lineHeight - 1);
        result.fits &= result.extent.x <= Limit(format.box.x) && inkHeight <= Limit(format.box.y);
        return result;
    }

    /// The line that starts at `next`, which moves on to the line after it.
    Line TakeLine(std::size_t& next, float room, bool& wordsWhole) const {
        const std::size_t begin = next;
        std::optional<Line> upToLastWord;
        std::size_t afterLastWord = begin;
        for (std::size_t i = begin; i < letters.size(); ++i) {
            const char32_t code = letters[i].code;
            if (code == '\n') {
                next = i + 1;
                return {begin, i};
            }
            if (code == ' ') {
                const bool followsBlank = upToLastWord && afterLastWord == i;
                upToLastWord = Line{begin, followsBlank ? upToLastWord->end : i};
                afterLastWord = i + 1;
            } else if (i > begin && Width({begin, i + 1}) > room) {
                wordsWhole &= upToLastWord.has_value();
                next = upToLastWord ? afterLastWord : i;
                return upToLastWord.value_or(Line{begin, i});
            } else if (code == '-' && i > afterLastWord) {
                upToLastWord = Line{begin, i + 1};
                afterLastWord = i + 1;
            }
        }
        next = letters.size();
        return {begin, next};
    }

    const TextFormat& format;
    std::vector<MarkedLetter> letters;
    std::vector<float> pens;  ///< Where each letter would start on one endless line.
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format) {
    if (!format.font || format.size <= 0) {
        return {};
    }
    const Typesetter typesetter(ParseText(text, format.markup), format);
    const int size = typesetter.LargestSizeThatFits();
    TextLayout layout = typesetter.Set(size);
    if (layout.fits || !format.ellipsis) return layout;
    return typesetter.SetShortened(size);
}

}  // namespace gorath
