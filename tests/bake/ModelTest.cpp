/*
 * Builds models from short YAML texts and checks the triangles, clips and messages that come of
 * them. Load writes models/m.yaml and reads it through a Job, and Shapes goes on to build the
 * triangles of a list of shapes. Volume and BoundsOf then boil a mesh down to a number or a box
 * that can be worked out by hand. Baked files and error lists are checked through BakeAll instead.
 */
#include "bake/model/Model.h"

#include "bake/BakeTest.h"
#include "bake/Job.h"

namespace gorath::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public BakeTest {
protected:
    Model Load(const std::string& yaml) {
        Put("models/m.yaml", yaml);
        // The Job ends with this call while the tests go on to build from the model, so the model
        // must have taken all it needs by then.
        Job job("models/m.yaml", source, output);
        return Model(job);
    }
    Triangles Shapes(const std::string& entries) {
        return Load("shapes: [" + entries + "]").Build(4);
    }
};

/// Where the surface is not closed, this depends on `apex`.
float Volume(const Triangles& triangles, vec3 apex) {
    float volume = 0;
    for (const auto& [a, b, c] : triangles) {
        // Each triangle spans a tetrahedron with the apex, counted as positive if the triangle
        // faces away from the apex and negative if it faces it. Over a closed surface the parts
        // outside cancel out, and what is left is the volume within.
        volume += glm::dot(a.position - apex, glm::cross(b.position - apex, c.position - apex)) / 6;
    }
    return volume;
}

// Judges vertex by vertex, so a triangle may count in part. If no vertex is wanted, the bounds
// stay as they were made.
Bounds BoundsOf(const Triangles& triangles, const auto& isWanted) {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) {
            if (isWanted(vertex)) bounds.Add(vertex.position);
        }
    }
    return bounds;
}

// Tests give a glow to the one shape they ask about, which lets it be picked out of the finished
// mesh.
bool Glows(const Vertex& vertex) {
    return vertex.glow > 0;
}

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.z;
    return glm::distance(arg, vec3(x, y, z)) < 0.02f;
}

TEST_F(ModelTest, AShapeTakesOnlyItsShareOfTheShade) {
    // The balls are .02 apart, so each would darken the other. The second takes no shade itself
    // and stays at 1, which leaves the darkest vertex to the first.
    const auto darkestRed = [&](const std::string& share) {
        float darkest = 1;
        for (const Triangle& triangle : Shapes("{ball: .3, occlude: " + share +
                                               "}, {ball: .3, at: [0, .62, 0], occlude: 0}")) {
            for (const Vertex& vertex : triangle) darkest = std::min(darkest, vertex.paint.r);
        }
        return darkest;
    };
    EXPECT_LT(darkestRed("1"), 0.8f);
    // Half the share lies midway between no shade and full shade: if the full one gave 0.6, this
    // would have to give 0.8.
    EXPECT_NEAR(darkestRed(".5"), (1 + darkestRed("1")) / 2, 0.01f);
    EXPECT_EQ(darkestRed("0"), 1);
}

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutwardEvenMirrored) {
    // The volumes follow from the plain formulas. The ring is 2 * pi * pi * 2 * .5 * .5, and the
    // round tube is a cylinder of length 3 with half a ball at either end. The last slab is half a
    // diamond, mirrored to an area of 2, and a full puff tapers it like a pyramid: 2 * 3 / 3 = 2.
    const std::pair<std::string, float> cases[] = {
        {"ball: [1, 2, .5]", 4 * pi / 3},
        {"dome: 1", 2 * pi / 3},
        {"box: [1, 2, 3], round: .01", 6},
        {"drum: [1, 2], round: 0", 2 * pi},
        {"ring: [2, .5]", pi * pi},
        {"lathe: [[1, 0], [0, 3]]", pi},
        {"tube: [[0, 0, 0], [3, 0, 0]], radius: 1", 3 * pi + 4 * pi / 3},
        {"tube: [[0, 0, 0], [0, 0, 1], [0, 0, 3]], radius: 1, flatten: .5, blunt: true", 1.5f * pi},
        {"slab: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1, round: 0", 3},
        {"slab: [[0, 1], [1, 0], [0, -1]], symmetric: true, puff: 1, depth: 3", 2},
    };
    for (const auto& [shape, volume] : cases) {
        // A mirrored scale turns every triangle inside out unless its corners are reordered, and
        // then the volume would come out negative.
        for (const std::string placing : {"", ", scale: [-1, 1, 1], turn: [20, 30, 40]"}) {
            SCOPED_TRACE(shape + placing);
            const Triangles triangles = Shapes('{' + shape + placing + '}');
            EXPECT_NEAR(Volume(triangles, vec3(0)), volume, volume * 0.03f);
            // A surface with a hole could match from one apex by chance, but its sum would shift
            // with the apex.
            EXPECT_NEAR(Volume(triangles, {9, 7, 8}), volume, volume * 0.03f);
            EXPECT_TRUE(std::ranges::all_of(triangles, [](const Triangle& triangle) {
                const auto& [a, b, c] = triangle;
                // The normal has to agree with the order of the corners. A triangle without area
                // gives 0 and fails as well.
                return glm::dot(a.normal,
                                glm::cross(b.position - a.position, c.position - a.position)) > 0;
            }));
        }
    }
}

TEST_F(ModelTest, PlacesPiecesByFormulasAimsAndWraps) {
    const auto marked = [&](const std::string& entry) {
        // far is written before the half it needs, so the order of names does not matter: 2 * (.5
        // + 1) = 3. The piece has a half of its own, 9 unless given, and hangs on a ball of radius
        // 1 centred at height 5.
        const std::string model = R"(
            let: {far: 2*(half+1), half: .5, corner: [1, 2, 3]}
            pieces: {mark: {params: {half: 9, lift: 0}, shapes: [{ball: .01, at: [half, lift, 0], glow: 1}]}}
            shapes: [{ball: 1, at: [0, 5, 0], with: [)";
        return BoundsOf(Load(model + entry + "]}]").Build(4), Glows);
    };
    // The value beside the piece's name fills its first parameter: half is 3 and lift is -2, so
    // the mark is at 3, 5 - 2, 0.
    EXPECT_THAT(marked("{mark: far, lift: -corner.y}").centre(), IsAt(3, 3, 0));
    EXPECT_THAT(marked("{mark: half*4}").centre(), IsAt(2, 5, 0)) << "the caller's half";
    // i runs from 0 to 3 and only the odd ones are kept, so the marks are at 3 and 5 and the least
    // is 3.
    EXPECT_THAT(marked("{mark: 2+i, repeat: 4, if: i%2}").min, IsAt(3, 5, 0));
    // Turned 90 and raised 30 degrees, the aim leaves along (.866, .5, 0). It meets the surface at
    // distance 1, and the offset goes 1 further the same way: 1.732 across and 1 above the centre.
    EXPECT_THAT(marked("{mark: 0, aim: [90, 30], at: [0, 0, 1]}").centre(), IsAt(1.732f, 6, 0));
    // x stays at .6 and the mark moves out to the surface, where z is the root of 1 - .36, or .8.
    EXPECT_THAT(marked("{mark: .6, wrap: true, aim: 0}").centre(), IsAt(0.6f, 5, 0.8f));
}

TEST_F(ModelTest, DropsOnlyWhatCanNeverBeSeenAndShadesWhatIsCovered) {
    const auto glowing = [&](const std::string& bone) {
        const Model model = Load(
            "{bones: {A: {}, B: {}}, shapes: [{ball: 1}, {ball: .5, glow: 1, on: " + bone + "}]}");
        return std::ranges::count_if(model.Build(1),
                                     [](const Triangle& triangle) { return Glows(triangle[0]); });
    };
    // On the bone of the large ball the small one stays inside it in every pose. On B a pose could
    // carry it out, so it has to be kept.
    EXPECT_EQ(glowing("A"), 0);
    EXPECT_GT(glowing("B"), 0);

    const Triangles sheltered = Shapes("{ball: 1}, {box: [4, .1, 4], at: [0, 1.1, 0], glow: 1}");
    const Bounds shade =
        BoundsOf(sheltered, [](const Vertex& vertex) { return vertex.paint.g < 0.8f; });
    EXPECT_GT(shade.min.y, 0.5f);
    // The shade reaches the top of the ball at 1 but not the underside of the box at 1.05, so the
    // glowing box has to come out undarkened.
    EXPECT_NEAR(shade.max.y, 1, 0.01f);
}

TEST_F(ModelTest, AClipIsTheSumOfStanceKeysAndWavesWithPairsMirrored) {
    const Model model = Load(R"(
        bones: {Body: {at: [0, 1, 0]}, Arm*: {on: Body, at: [1, 0, 0]}}
        shapes: [{ball: .01, on: ArmR, at: [1, 0, 0], mirror: true}]
        stance: {Body.lift: 1}
        poses: {up: {Arm*: [0, 0, angle]}}
        moves: {flap: {let: {angle: 10}, keys: {0: {}, 1 linear: up}}}
        clips:
          fly: {like: flap, let: {angle: 180}}
          walk: {waves: {Arm*.move: {by: [0, 0, 1], alternate: true}}})");
    const auto leftHand = [&](const char* clip, float time) {
        const Triangles posed =
            Skinned(model.Build(1), model.MakeClip(clip).Sample(time).SkinMatrices());
        // Bone 2 is the left arm, made from Arm* along with the right one, and its ball is the
        // mirrored copy.
        return BoundsOf(posed, [](const Vertex& vertex) { return vertex.bones[0] == 2; }).centre();
    };
    // The body stands at 1 and the stance lifts it by 1. Arm and hand each reach 1 further to the
    // left.
    EXPECT_THAT(leftHand("fly", 0), IsAt(-2, 2, 0));
    // The clip's angle of 180 replaces the 10 of the move, so halfway the arm has turned by 90.
    // Mirrored, the left hand points up from its joint at (-1, 2).
    EXPECT_THAT(leftHand("fly", 0.5f), IsAt(-1, 3, 0));
    // A quarter of the way through, the wave is at its peak. The pair alternates, so the left arm
    // is at -1 while the right one is at 1.
    EXPECT_THAT(leftHand("walk", 0.25f), IsAt(-2, 2, -1));

    // The body only ever holds the stance, which is how the template stands anyway.
    BakeAll();
    // Load has already written the model that was just baked. The two tracks are those of the
    // arms.
    EXPECT_EQ(OutputJson("models/m/fly.json").At("tracks").AsArray().size(), 2u);
    EXPECT_EQ(OutputJson("models/m.json").At("children").At("Body").At("position"),
              Json::Parse("[0, 2, 0]"));
}

TEST_F(ModelTest, SaysWhereAModelIsWrong) {
    // Names, pieces and moves that lead back to themselves are among these, and have to end in a
    // message rather than in endless recursion.
    const std::pair<const char*, const char*> cases[] = {
        {"shapes:\n- {ball: 1}\n- {ball: 1, colour: side}",
         "m.yaml:3: shapes[1].colour: unknown field"},
        {"shapes: [{bal: 1}]", "shapes[0]: no shape or piece \"bal\""},
        {"shapes: [{ball: 2*size}]", "shapes[0].ball: nothing is named \"size\""},
        {"shapes: [{ball: 1/0}]", "finite"},
        {"shapes: [{ball: 1, color: '#12'}]", "no colour"},
        {"shapes: [{ball: 1, on: Head}]", "shapes[0].on: no bone"},
        {"shapes: [{ball: 1, aim: 0}]", "can aim"},
        {"shapes: [{tube: [0], radius: 1}]", "at least 2 points"},
        {"{let: {a: b+1, b: a}, shapes: [{ball: a}]}", "defined by itself"},
        {"{pieces: {p: {shapes: [{p: ~}]}}, shapes: [{p: ~}]}", "contains itself"},
        {"{shapes: [{ball: 1}], clips: {idle: {keys: {.5: {}, .2: {}}}}}", "key times"},
        {"{shapes: [{ball: 1}], moves: {a: {like: a}}, clips: {idle: a}}", "like itself"},
        {"use: nothing", "use: no file models/nothing.yaml"},
    };
    for (const auto& [yaml, complaint] : cases) {
        Put("models/m.yaml", yaml);
        // Exactly one complaint is expected, so a fault may not set off others after it.
        EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr(complaint))) << yaml;
    }
}

}  // namespace
}  // namespace gorath::bake
