/*
 * Loads materials, sprites, textures and meshes from documents and files that the tests lay over
 * the content, or builds them in memory, and checks both what is read and what is refused. The
 * material tests follow who shares a material and when a renderer gets its own. The others check
 * derived values, such as texture rectangles, and that broken or short input ends in an empty
 * result or an exception.
 */
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using RenderAssetsTest = WorldTest;

TEST_F(RenderAssetsTest, AMaterialIsSharedUntilARendererAsksForItsOwn) {
    AddDocument("rock", R"({"MeshRenderer": {"material": {"_Alpha": 0.5}}})");
    const Ref<MeshRenderer> first = Instantiate(Resources::Load<MeshRenderer>("rock"));
    const Ref<MeshRenderer> second = Instantiate(Resources::Load<MeshRenderer>("rock"));
    EXPECT_EQ(first->sharedMaterial(), second->sharedMaterial());

    // The first call makes a copy for this renderer and puts it in the place of the shared one, so
    // later calls return the same object, and sharedMaterial gives it too. The second renderer
    // keeps the 0.5 of the document.
    const auto own = first->material();
    own->SetFloat(Shader::PropertyToID("_Alpha"), 0.25f);
    EXPECT_EQ(first->material(), own);
    EXPECT_EQ(first->sharedMaterial()->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(second->sharedMaterial()->GetFloat("_Alpha"), 0.5f);
    // An instance made from a renderer with its own material does not own that material, so asking
    // the instance makes another copy.
    EXPECT_NE(Instantiate(first)->material(), own);

    // A material set by hand counts as the renderer's own and is not copied when asked for.
    second->SetMaterial(own);
    EXPECT_EQ(second->material(), own);
}

TEST_F(RenderAssetsTest, AMaterialReadsItsValuesAndKeepsThemOverAChangeOfShader) {
    AddDocument("m",
                R"({"shader": "Effect/Additive", "_Color": "#FF000080", "_MainTex_ST": [2, 3]})");
    const auto material = Asset::Load<Material>("m");
    // The document names no queue: 3000 comes from its shader, and changes to 2000 with the shader
    // below.
    EXPECT_EQ(material->renderQueue(), 3000);
    EXPECT_TRUE(material->HasProperty("_TintColor"));
    material->SetMainTextureOffset({0, 0.5f});

    material->SetShader(Resources::Load<Shader>("Shaders/UnlitColorMultiplyRimLight"));
    EXPECT_EQ(material->renderQueue(), 2000);
    EXPECT_FALSE(material->HasProperty("_TintColor"));
    EXPECT_EQ(material->color(), Color::FromBytes(255, 0, 0, 128));
    // The document gave the scale 2, 3 and the offset was set later; both stay in one vector,
    // scale first.
    EXPECT_EQ(material->GetVector("_MainTex_ST"), (Vector4{2, 3, 0, 0.5f}));

    // An unknown shader, an unknown texture and a key that is no property are errors, not ignored.
    for (const char* bad :
         {R"({"shader": "Nope"})", R"({"_MainTex": "nope"})", R"({"color": 1})"}) {
        EXPECT_THROW(FromJson<std::shared_ptr<Material>>(Json::Parse(bad)), JsonError) << bad;
    }
}

TEST_F(RenderAssetsTest, ASpriteIsCutFromItsPageCountingFromTheTop) {
    overlays.emplace_back("page.png", std::string(AsText(Texture(64, 32).EncodePng())));
    overlays.emplace_back("menu.png", std::string(AsText(Texture(8, 8).EncodePng())));
    AddDocument("sprites/index", R"({"hud/frame": {"texture": "page", "rect": [16, 0, 32, 8],
                                                   "border": [2, 4, 6, 0], "density": 2},
                                     "menu/tab": {"texture": "menu", "rect": [0, 0, 8, 8],
                                                  "mipLevels": 0}})");
    const auto sprite = Asset::Load<Sprite>("HUD/Frame");
    ASSERT_TRUE(sprite);
    // On the page of 64 x 32, u is 16 / 64 = 0.25. The rectangle touches the top, while v counts
    // from below, so v is 1 - 8 / 32 = 0.75.
    EXPECT_EQ(sprite->uv(), (Rect{0.25f, 0.75f, 0.5f, 0.25f}));
    // Density divides pixels into units: 32 x 8 at density 2 is 16 x 4, and the border is halved
    // likewise.
    EXPECT_EQ(sprite->size(), (Vector2{16, 4}));
    EXPECT_EQ(sprite->border(), (Vector4{1, 2, 3, 0}));
    EXPECT_FALSE(Asset::Load<Sprite>("hud/nope"));
    // A page is sampled without repeating, with the halved copies that its index gives.
    EXPECT_EQ(sprite->texture()->sampling().mipLevels, 2);
    // An explicit 0 must not be taken for a missing value, which gives 2.
    EXPECT_EQ(Asset::Load<Sprite>("menu/tab")->texture()->sampling().mipLevels, 0);
}

TEST_F(RenderAssetsTest, APictureSurvivesPngAndABrokenOneIsRefused) {
    Texture original(3, 2);
    original.SetPixel(2, 0, Color::red);
    const Bytes file = original.EncodePng();
    const auto decoded = Texture::Decode(file);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::ranges::equal(decoded->pixels(), original.pixels()));

    EXPECT_FALSE(Texture::Decode({}));
    EXPECT_FALSE(Texture::Decode(AsBytes("<html>Not found</html>")));
    // The signature and header of a PNG take 33 bytes, so this cut leaves a valid beginning
    // without its end.
    EXPECT_FALSE(Texture::Decode(ByteView(file).first(45)));
    // Two pixels from column 2 would reach column 3, but the picture ends at column 2.
    EXPECT_THROW(original.SetPixels(2, 0, 2, 1, Bytes(8)), std::out_of_range);
}

TEST_F(RenderAssetsTest, AMeshRefusesWhatWouldBeReadOutOfBounds) {
    const std::string file = ContentFiles::Read("models/units/grunt.mesh").value();
    EXPECT_FALSE(Mesh::Parse(AsBytes(file))->bindPoses().empty());
    // The cuts fall near the start, in the middle and one byte before the end, so a check of the
    // header alone would not do.
    for (const std::size_t size : {std::size_t{3}, file.size() / 2, file.size() - 1}) {
        EXPECT_THROW(Mesh::Parse(AsBytes(file).first(size)), std::invalid_argument);
    }
    EXPECT_THROW(Mesh(std::vector<Vertex>(2), {0, 1, 2}), std::invalid_argument);
    Mesh mesh(std::vector<Vertex>(3), {0, 1, 2});
    // Weights name bones by index, and without bind poses there is no bone to name.
    EXPECT_THROW(mesh.SetSkin(std::vector<BoneWeights>(3), {}), std::invalid_argument);
}

}  // namespace
}  // namespace gorath
