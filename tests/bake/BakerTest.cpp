/*
 * Bakes small content folders and checks the files, errors and counts that come back. A test
 * writes its sources with Put and calls BakeAll as often as it needs. The output folder stays in
 * place between the bakes of one test, and much of what is checked is how a later bake treats what
 * an earlier one left there.
 */
#include "bake/BakeTest.h"
#include "bake/sprites/Picture.h"

namespace gorath::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using BakerTest = BakeTest;

TEST_F(BakerTest, TurnsYamlIntoJsonWithItsTypesAndOrder) {
    // Plain text becomes a number only if it reads as one: -.5 gains a zero and +2. becomes 2.0,
    // while 007, 1.2.3 and 0x1F stay text. In the merge the entry's own x and z win, and y is 1
    // because the first alias named goes before the second.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, -.5, +2., 1e3, true, ~]", "[1,-0.5,2.0,1e3,true,null]"},
        {R"(["1", 'true', "null", 007, 1.2.3, no, e5, -, 0x1F])",
         R"(["1","true","null","007","1.2.3","no","e5","-","0x1F"])"},
        {R"({z: "a\n\"\\é", a: {}})", R"({"z":"a\u000a\"\\é","a":{}})"},
        {"[&a {x: 1, y: 1}, &b {y: 2, z: 2}, {x: 0, <<: [*a, *b], z: 3}]",
         R"([{"x":1,"y":1},{"y":2,"z":2},{"x":0,"y":1,"z":3}])"},
    };
    for (const auto& [yaml, json] : cases) {
        Put("a.yaml", yaml);
        EXPECT_THAT(BakeAll().errors, IsEmpty());
        EXPECT_EQ(Output("a.json"), json);
    }
}

TEST_F(BakerTest, NamesTheFaultBakesTheRestAndDoesNotForget) {
    const std::pair<const char*, const char*> cases[] = {
        {"a:\n  b: 1\n  b: 2", "bad.yaml:3: a.b: written twice"},
        {"a: 1\nb: [", "bad.yaml:2:"},
        {"&a [*a]", "bad.yaml: an alias contains itself"},
    };
    Put("good.yaml", "1");
    for (const auto& [yaml, complaint] : cases) {
        Put("bad.yaml", yaml);
        EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr(complaint)));
        // Nothing changed since the bake before, yet the complaint has to come again: a source
        // that failed may not count as done.
        EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr(complaint)));
    }
    EXPECT_EQ(Output("good.json"), "1");
}

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsStale) {
    Put("notes with blanks.txt", "text");
    Put("models/_shared.yaml", "let: {size: 1}");
    Put("models/ball.yaml", "{use: _shared, shapes: [{ball: size}]}");
    EXPECT_EQ(BakeAll().baked, 3);
    EXPECT_EQ(BakeAll().baked, 0);

    const std::string before = Output("models/ball.mesh");
    Put("models/_shared.yaml", "let: {size: 2}");
    // The shared file itself and the ball that uses it. The notes are left alone.
    EXPECT_EQ(BakeAll().baked, 2);
    EXPECT_NE(Output("models/ball.mesh"), before);

    // An output that has gone missing is made again although its source is unchanged.
    std::filesystem::remove(output / "notes with blanks.txt");
    EXPECT_EQ(BakeAll().baked, 1);
    // Another version makes every earlier output out of date, so all three sources are baked
    // again.
    EXPECT_EQ(BakeAll(2).baked, 3);

    std::filesystem::remove(source / "models/ball.yaml");
    // One model source had left more than one output, and the mesh goes with the rest.
    EXPECT_EQ(BakeAll(2).removed, 2);
    EXPECT_FALSE(Made("models/ball.mesh"));
}

TEST_F(BakerTest, RefusesTwoSourcesOfOneFileAndRecovers) {
    Put("a.json", "1");
    BakeAll();
    Put("a.yaml", "2");
    EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr("also makes a.json")));
    // With the rival gone a.json has to hold 1 again, whatever the refused bake did to it.
    std::filesystem::remove(source / "a.yaml");
    EXPECT_THAT(BakeAll().errors, IsEmpty());
    EXPECT_EQ(Output("a.json"), "1");
}

TEST_F(BakerTest, CutsASheetIntoSprites) {
    Put("sprites/Hud.svg", R"(<svg fill="#0000FF">
        <!-- <symbol id="gone" viewBox="0 0 1 1"/> -->
        <symbol id="_top" viewBox="0 0 8 4"><rect width="8" height="2" fill="red" opacity=".5"/></symbol>
        <symbol id="frame" viewBox="0 0 8 4" data-border="3 1"><use href="#_top"/></symbol>
        <symbol id="pin" viewBox="-2 -2 4 4" data-pivot="0.5 0" data-density="3"><circle r="9"/></symbol>
    </svg>)");
    Put("sprites/menu.svg",
        R"(<svg data-mip-levels="0"><symbol id="tab" viewBox="0 0 2 2"/></svg>)");
    ASSERT_THAT(BakeAll().errors, IsEmpty());

    const Json index = OutputJson("sprites/index.json");
    // These are hud/frame, hud/pin and menu/tab. The symbol inside the comment does not exist, and
    // _top can be used by others but gets no entry. The sheet's name is put in lower case.
    ASSERT_EQ(index.AsObject().size(), 3u);
    // The frame gives no density and gets two texels to a unit, so a border of 3 and 1 becomes 6
    // and 2.
    EXPECT_EQ(index.At("hud/frame").At("border"), Json::Parse("[6, 2, 6, 2]"));
    // Only a sheet that says so tells the game how many halved copies its pages get.
    EXPECT_EQ(index.At("menu/tab").At("mipLevels").AsInteger(), 0);
    EXPECT_FALSE(index.At("hud/frame").Find("mipLevels"));
    EXPECT_EQ(index.At("hud/pin").At("pivot"), Json::Parse("[0.5, 0]"));

    // Reads a texel counted from the corner of a sprite on its page. x and y may lie beyond the
    // sprite's rect, which is how its padding is looked at.
    const auto texel = [&](const char* sprite, int x, int y) {
        const Json& entry = index.At(sprite);
        const Picture page = Picture::Decode(Output(entry.At("texture").AsText() + ".png"));
        const Texel found = page.At(int(entry.At("rect").AsArray().at(0).AsInteger()) + x,
                                    int(entry.At("rect").AsArray().at(1).AsInteger()) + y);
        return std::array<int, 4>{found.r, found.g, found.b, found.a};
    };
    EXPECT_THAT(texel("hud/frame", 15, 0), ElementsAre(255, 0, 0, 128))
        << "straight alpha, top first";
    EXPECT_THAT(texel("hud/frame", 15, 5), ElementsAre(255, 0, 0, 0))
        << "colour bleeds into the clear";
    // The pin is 4 units wide at density 3, so its last column is 11 and column 14 is padding,
    // which must repeat the edge.
    EXPECT_THAT(texel("hud/pin", 14, 11), ElementsAre(0, 0, 255, 255)) << "the edge goes on";

    // A picture in a folder is named by its path, which here is the name that the pin in Hud.svg
    // already has.
    Put("sprites/hud/pin.svg", R"(<svg width="2" height="2"></svg>)");
    EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr("\"hud/pin\" is also in")));
}

TEST_F(BakerTest, RefusesAnIdUsedTwiceInASheet) {
    const auto bakeWith = [&](const std::string& extra) {
        Put("sprites/fx.svg",
            "<?xml version='1.0'?><svg>\n<symbol id='glow' viewBox='0 0 2 2'/>\n" + extra +
                "</svg>");
        return BakeAll().errors;
    };
    const std::pair<const char*, const char*> refused[] = {
        {R"(<defs><radialGradient id="glow"/></defs>)",
         R"(sprites/fx.svg: the id "glow" is used twice: by <symbol> on line 2 and by <radialGradient> on line 3)"},
        {"<symbol viewBox='0 0 2 2' id = 'glow'/>", "by <symbol> on line 3"},
        {"<g id='a'><path\nid='a'/></g>", R"("a" is used twice)"},
    };
    for (const auto& [extra, complaint] : refused) {
        EXPECT_THAT(bakeWith(extra), ElementsAre(HasSubstr(complaint)));
    }
    // An id counts only as an attribute of that exact name on a real element, and ids that differ
    // in case are different.
    for (const char* harmless :
         {"<!-- <g id='glow'/> -->", "<style><![CDATA[/* <g id='glow'/> */]]></style>",
          "<g data-id='glow'/><g id='Glow'/><g/>", "<desc>id='glow'</desc>"}) {
        EXPECT_THAT(bakeWith(harmless), IsEmpty()) << harmless;
    }
}

}  // namespace
}  // namespace gorath::bake
