/*
 * Checks the interface by its pixels: it takes screenshots and counts, within a rectangle, the
 * pixels that have an expected colour or differ between two pictures. The counts are held against
 * generous limits or against each other, since the edges of letters and models blend with what
 * lies behind them. Title, List and Model are used as the fixture provides them; other objects are
 * added from JSON under a named parent and get a Step before the first picture.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "support/engine/InterfaceTest.h"

namespace gorath {
namespace {

const Color ink = Color::FromBytes(0x23, 0x18, 0x3A);

bool Resembles(Color a, Color b) {
    // Adds up the differences of the three channels and ignores alpha. The limit allows about 12
    // steps of 255 in all, spread over the channels or in a single one.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f;
}

// Edges are cut to whole pixels, and the upper ones are left out, so areas that touch share no
// pixel. matches returns a bool, which adds 0 or 1.
int CountIn(Rect area, auto matches) {
    int count = 0;
    for (int y = int(area.yMin()); y < int(area.yMax()); ++y) {
        for (int x = int(area.xMin()); x < int(area.xMax()); ++x) count += matches(x, y);
    }
    return count;
}

int Differences(const Texture& a, const Texture& b, Rect area) {
    return CountIn(area,
                   [&](int x, int y) { return !Resembles(a.GetPixel(x, y), b.GetPixel(x, y)); });
}

using InterfacePictureTest = InterfaceTest;

TEST_F(InterfacePictureTest, AccentedAndCyrillicLettersAreDrawnInsideAnOutline) {
    constexpr Rect area{20, 530, 120, 110};
    Label& title = The<Label>("Title");
    // Without the gradient the inside of a letter is plain white and can be counted by colour.
    title.applyGradient = false;
    title.effect = LabelEffect::Outline;

    // Letters that a font lacks would all come out as the same box.
    std::shared_ptr<Texture> previous;
    for (const char* letter : {"E", "É", "Ж", "Я"}) {
        SCOPED_TRACE(letter);
        title.text = letter;
        const std::shared_ptr<Texture> picture = host.Screenshot();
        // The corner is taken as the background, so that the test needs no fixed colour for it.
        const Color sky = picture->GetPixel(0, 0);
        const auto is = [&](int x, int y, Color color) {
            return Resembles(picture->GetPixel(x, y), color);
        };
        EXPECT_GT(CountIn(area, [&](int x, int y) { return is(x, y, Color::white); }), 300);
        EXPECT_GT(CountIn(area, [&](int x, int y) { return is(x, y, ink); }), 300);
        // A white pixel with background three pixels away in one of four directions has no outline
        // on that side.
        const auto isBare = [&](int x, int y) {
            return is(x, y, Color::white) && (is(x + 3, y, sky) || is(x - 3, y, sky) ||
                                              is(x, y + 3, sky) || is(x, y - 3, sky));
        };
        EXPECT_EQ(CountIn(area, isBare), 0);
        if (previous) {
            EXPECT_GT(Differences(*previous, *picture, area), 100);
        }
        previous = picture;
    }
}

TEST_F(InterfacePictureTest, AColouredWordFadesAndTakesTheTintWithTheRestOfItsText) {
    // The same red word is written twice, as a Label under a panel and as a Text on a canvas,
    // because each has its own ways to fade.
    Add("Menu", "Shade", R"({"position": [150, 150, 0], "Panel": {"depth": 2}, "children":
        {"Group": {"Widget": {}, "children": {"Marked": {"Label":
        {"text": "<color=#FF0000>MMMM</color>", "fontSize": 60}}}}}})");
    Add("Canvas", "Card", R"({"position": [0, -170, 0], "LayoutRect": {"size": [400, 100]},
        "CanvasGroup": {}, "children": {"Written": {"LayoutRect": {"anchors": "Stretch"},
        "Text": {"text": "<color=#FF0000>MMMM</color>", "fontSize": 60}}}})");
    Step();

    // Counts the inside of the letters, where a letter covers the sky wholly.
    const auto countOf = [&](const std::string& name, Color inked, float alpha) {
        const Vector2 middle = PlaceOf(name);
        const Rect area = Rect::MinMax(middle - Vector2{140, 40}, middle + Vector2{140, 40});
        const std::shared_ptr<Texture> picture = host.Screenshot();
        // The corner of the area lies outside the letters, so it gives the background that a faded
        // letter mixes with. At alpha 0.5 the expected colour is halfway between this and the ink.
        const Color sky = picture->GetPixel(int(area.xMin()), int(area.yMin()));
        const Color seen = Color::Lerp(sky, inked, alpha).WithAlpha(1);
        return CountIn(area,
                       [&](int x, int y) { return Resembles(picture->GetPixel(x, y), seen); });
    };
    const int whole = countOf("Marked", Color::red, 1);
    ASSERT_GT(whole, 300);
    // The two kinds of text need not cover the same pixels, so a third more or less is accepted.
    EXPECT_NEAR(countOf("Written", Color::red, 1), whole, whole / 3);

    const Color dim{0.5f, 0.5f, 0.5f, 1};
    // Each case names the text it affects and how to switch the fade on and off. A tint multiplies
    // the word's own colour, so dim turns red into half red at full alpha.
    const struct {
        const char* name;
        const char* faded;
        std::function<void(bool)> fade;
        Color inked;
        float alpha;
    } cases[] = {
        {"the label's alpha", "Marked",
         [&](bool on) { The<Label>("Marked").color = Color::white.WithAlpha(on ? 0.5f : 1); },
         Color::red, 0.5f},
        {"the label's tint", "Marked",
         [&](bool on) { The<Label>("Marked").color = on ? dim : Color::white; }, dim * Color::red,
         1},
        {"a widget above", "Marked", [&](bool on) { The<Widget>("Group").SetAlpha(on ? 0.5f : 1); },
         Color::red, 0.5f},
        {"the panel", "Marked", [&](bool on) { The<Panel>("Shade").SetAlpha(on ? 0.5f : 1); },
         Color::red, 0.5f},
        {"a canvas group", "Written",
         [&](bool on) { The<CanvasGroup>("Card").SetAlpha(on ? 0.5f : 1); }, Color::red, 0.5f},
        {"the text's tint", "Written",
         [&](bool on) { The<Text>("Written").color = on ? dim : Color::white; }, dim * Color::red,
         1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.fade(true);
        // No pixel may keep the full red, which is what a coloured word that ignored the fade
        // would show.
        EXPECT_EQ(countOf(each.faded, Color::red, 1), 0);
        EXPECT_GT(countOf(each.faded, each.inked, each.alpha), whole / 2);
        // The cases work on the same objects, so each has to undo its change before the next one.
        each.fade(false);
    }
}

TEST_F(InterfacePictureTest, AModelInAListIsClippedAndLiesAtItsDepth) {
    constexpr Rect window{38, 190, 360, 300};
    // Reaches from y 100 to 190, where the window begins, so any pixel of the model here has
    // escaped the clipping.
    constexpr Rect belowWindow{38, 100, 360, 90};
    const auto pixelsOfModel = [&](Rect area) {
        // Two pictures that differ only in the model's alpha, so what differs is what the model
        // really shows, whatever lies around it. The alpha is put back for the next call.
        const auto with = host.Screenshot();
        The<Widget>("Model").SetAlpha(0);
        const auto without = host.Screenshot();
        The<Widget>("Model").SetAlpha(1);
        return Differences(*with, *without, area);
    };
    EXPECT_EQ(pixelsOfModel(belowWindow), 0);

    // Scrolled up, its lower end is in the window but behind the next row, until it is brought
    // forward.
    const int clipped = pixelsOfModel(window);
    EXPECT_GT(clipped, 3000);
    The<Panel>("List").ScrollBy({0, 100});
    // The scroll brings more of the model into the window, but the next row covers it, so the
    // count hardly changes. Raising the depth then uncovers more than 1000 further pixels.
    EXPECT_NEAR(pixelsOfModel(window), clipped, 400);
    The<Widget>("Model").depth = 1;
    EXPECT_GT(pixelsOfModel(window), clipped + 1000);

    const auto shown = host.Screenshot();
    The<Widget>("Model").SetEnabled(false);
    EXPECT_GT(Differences(*shown, *host.Screenshot(), window), clipped);
}

TEST_F(InterfacePictureTest, ParticlesAreDrawnBetweenTheGraphicsOfACanvas) {
    const auto block = [](const char* color, int size) {
        // The doubled braces are fmt's way of writing a single one; only the two plain pairs are
        // filled in.
        return fmt::format(
            R"({{"LayoutRect": {{"size": {}}}, "Image": {{"solid": true, "color": "{}"}}}})", size,
            color);
    };
    Add("Canvas", "Back", block("#000000", 200));
    // With no radius and no speed the particles stay on one spot, as a green patch smaller than
    // Back and larger than Front.
    Add("Canvas", "Sparks", R"({"ParticleSystem": {"burst": 20, "radius": 0, "startSpeed": 0,
        "startSize": 150, "startLifetime": 5, "startColor": "#00FF00"}})");
    Add("Canvas", "Front", block("#FF0000", 10));
    Step(5);

    const std::shared_ptr<Texture> picture = host.Screenshot();
    // The centre shows Front above the particles. Ten pixels to the right Front has ended, and the
    // green there proves that the particles lie above Back.
    EXPECT_TRUE(Resembles(picture->GetPixel(568, 320), Color::red));
    EXPECT_TRUE(Resembles(picture->GetPixel(578, 320), Color::green));
}

TEST_F(InterfacePictureTest, APanelFarBehindTheCameraIsNotDrawn) {
    GameObject& shade = Add("Menu", "Shade", R"({"Panel": {"depth": 5}, "children": {"Block":
        {"Widget": {"stretch": 0, "solid": true, "color": "#FF00FF"}}}})");
    const auto showsShade = [&] {
        return Resembles(host.Screenshot()->GetPixel(568, 320), Color::magenta);
    };
    // Shows first that the panel covers the centre when it is near; otherwise its absence later
    // would prove nothing.
    EXPECT_TRUE(showsShade());
    // Screens move what they hide far along z, and it must not cover the screen from there.
    shade.transform()->SetLocalPosition({0, 0, -100000});
    EXPECT_FALSE(showsShade());
}

}  // namespace
}  // namespace gorath
