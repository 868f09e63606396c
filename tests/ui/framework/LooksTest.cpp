/*
 * Tests the components that change how labels, widgets and meshes look: named label styles, text
 * warps, perspective, and mesh widgets with their material copies. Most tests spawn a widget,
 * attach or configure a component and read the result back from the label's settings, the
 * generated geometry or the materials in use. Where geometry is compared, a straight version is
 * usually taken first, and order matters because a warp bends what Geometry returns from then on.
 */
#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Transform.h"
#include "support/game/MenuTest.h"
#include "ui/framework/labels/UILabelStyle.h"
#include "ui/framework/labels/UILabelStylesData.h"
#include "ui/framework/labels/UILabelTextWarp.h"
#include "ui/framework/labels/UIWidgetPerspective.h"
#include "ui/framework/mesh/UiMeshRenderer.h"

namespace gorath {

namespace {

using MenuLooksTest = MenuTest;

TEST_F(MenuLooksTest, AStyleChangesOnlyTheAspectsThatItNames) {
    const Ref<Label> label = Spawn<Label>();
    label->fontSize = 11;
    label->gradientTop = Color::red;
    const auto style = label->gameObject()->AddComponent<UILabelStyle>();
    // The style asset is the template's to set.
    *TypeOf<UILabelStyle>()
         .FindField(style.get(), "_styleData")
         .As<std::shared_ptr<UILabelStylesData>>() =
        Asset::Load<UILabelStylesData>("ui/label_styles");
    // An unknown size name must be ignored: the font size stays 11 throughout the loop below.
    style->SetStyleSizeName("Unheard of");
    const std::vector<std::string> names = style->styleData()->GetColorAndEffectsNames();
    // The menus' code asks for these by name; the last has no effect.
    for (const char* name : {"White", "Yellow", "Disabled", "BackgroundColor"}) {
        // The order of names matters, since the checks after the loop see the label as
        // "BackgroundColor" left it, with the effect distance still set by an earlier style.
        EXPECT_NE(std::ranges::find(names, name), names.end()) << name;
        style->SetStyleColorAndEffectsName(name);
        const auto* wanted = style->styleData()->GetColorAndEffectsStyle(name);
        ASSERT_TRUE(wanted) << name;
        EXPECT_EQ(label->color, wanted->ColorTint());
        EXPECT_EQ(label->fontSize, 11);
    }
    // Without a gradient or an effect, a style leaves their settings as the last one had them.
    EXPECT_EQ(label->effect, LabelEffect::None);
    EXPECT_EQ(label->effectDistance, (Vector2{2.5f, 2}));
    EXPECT_EQ(label->gradientTop, Color::red);
}

TEST_F(MenuLooksTest, AWarpArchesTheTextUntilItIsDestroyed) {
    const Ref<Label> label = Spawn<Label>();
    label->text = "HHHHHH";
    label->pivot = Alignment::Left;
    const VertexList straight = label->Geometry(1);

    const auto warp = label->gameObject()->AddComponent<UILabelTextWarp>();
    warp->CurveStartAt(CurveStartPosition::Top_Centered);
    warp->FrequencyMultiplier(0.02f);
    warp->Size(30);
    const VertexList arched = label->Geometry(1);
    // The curve starts at its top, where the left-aligned text begins. The first vertex therefore
    // hardly moves, while the last drops by more than 10.
    EXPECT_NEAR(arched.front().position.y, straight.front().position.y, 0.01);
    EXPECT_LT(arched.back().position.y, straight.back().position.y - 10);

    // A setting written later bends the label again at once, with no refresh asked for.
    warp->Size(0);
    EXPECT_EQ(label->Geometry(1).back().position, straight.back().position);
    // The bend is restored first, because at size 0 the check below would pass even if the
    // destroyed warp were still at work.
    warp->Size(30);

    DestroyImmediate(warp);
    EXPECT_EQ(label->Geometry(1).back().position, straight.back().position);
}

TEST_F(MenuLooksTest, AWarpCanMoveOnToALabelThatReplacedItsOwn) {
    const Ref<Label> label = Spawn<Label>();
    label->text = "HHHHHH";
    label->pivot = Alignment::Left;
    const auto warp = label->gameObject()->AddComponent<UILabelTextWarp>();
    warp->CurveStartAt(CurveStartPosition::Top_Centered);
    warp->FrequencyMultiplier(0.02f);
    warp->Size(30);

    // The object is fetched while the label exists, as the label's Ref cannot lead to it after the
    // destruction.
    GameObject& holder = *label->gameObject();
    DestroyImmediate(label);
    const Ref<Label> replacement = holder.AddComponent<Label>();
    replacement->text = "HHHHHH";
    replacement->pivot = Alignment::Left;
    // Taken before the refresh, while the warp is not yet attached to the replacement. Measured
    // afterwards, both geometries would be bent alike.
    const VertexList straight = replacement->Geometry(1);
    warp->RefreshLabelOnPostFillCallback();
    EXPECT_LT(replacement->Geometry(1).back().position.y, straight.back().position.y - 10);
}

TEST_F(MenuLooksTest, PerspectiveWorksFromTheMiddleWhateverThePivot) {
    const Ref<Widget> block = Spawn<Widget>();
    block->solid = true;
    block->pivot = Alignment::BottomLeft;
    block->SetSize(100, 40);
    // A top factor of 0 shrinks the upper edge to a point. The block spans x from 0 to 100 with
    // its pivot in the corner, so the vertices at y 40 must meet at x 50, the middle, and not at
    // the pivot's x of 0. The lower ones must stay away from 50.
    block->gameObject()->AddComponent<UIWidgetPerspective>()->Top(0);
    // An empty vertex list would let the loop below pass without checking anything.
    ASSERT_FALSE(block->Geometry(1).empty());
    for (const BatchVertex& vertex : block->Geometry(1))
        EXPECT_EQ(vertex.position.x == 50, vertex.position.y == 40);
}

TEST_F(MenuLooksTest, AMeshWidgetChangesOnlyItsOwnCopiesOfMaterials) {
    const Ref<UiMeshRenderer> outer = Spawn<UiMeshRenderer>();
    const Ref<UiMeshRenderer> inner = Spawn<UiMeshRenderer>("Inner", outer->transform());
    const Ref<MeshRenderer> own = Spawn<MeshRenderer>("Own", outer->transform());
    const Ref<MeshRenderer> nested = Spawn<MeshRenderer>("Nested", inner->transform());
    // Fetched before the refresh, while the renderer still uses the original material; afterwards
    // sharedMaterial() returns the widget's copy.
    const auto shared = own->sharedMaterial();
    // Content put below after the widgets were made waits for a refresh.
    outer->RefreshRenderers(true);
    const auto intensity = [](const Renderer* renderer) {
        return renderer->sharedMaterial()->GetFloat("_Intensity");
    };

    // By default a value stops at a nested mesh widget, whose content stays at 0. Passing true as
    // the third argument carries it into the inner widget's copies too, and the original keeps 0
    // in both cases.
    outer->SetFloat("_Intensity", 1);
    EXPECT_EQ(intensity(own), 1);
    EXPECT_EQ(intensity(nested), 0);
    outer->SetFloat("_Intensity", 0.5f, true);
    EXPECT_EQ(intensity(nested), 0.5f);
    EXPECT_EQ(shared->GetFloat("_Intensity"), 0);

    outer->SetTextureScale("_MainTex", {2, 3});
    outer->SetOverrideTag("Kind", "Glass");
    EXPECT_EQ(own->sharedMaterial()->GetTextureScale("_MainTex"), (Vector2{2, 3}));
    EXPECT_EQ(own->sharedMaterial()->GetTag("Kind"), "Glass");
    EXPECT_EQ(shared->GetTag("Kind"), "");
}

TEST_F(MenuLooksTest, ColouringAMeshPaintsEveryVertexOnceItsFirstDiffers) {
    Mesh mesh({Vertex{}, Vertex{}, Vertex{}}, {0, 1, 2});
    // The mesh becomes white, red, white, so that its first vertex alone does not tell the colour
    // of the rest.
    std::vector<Vertex> mixed(mesh.vertices().begin(), mesh.vertices().end());
    mixed[1].color = Color32::From(Color::red);
    mesh.SetVertices(mixed);

    // The first is white already, so the red one stays: the test is on the first alone.
    UiMeshRenderer::ColorizeMesh(&mesh, Color::white);
    EXPECT_EQ(mesh.vertices()[1].color, Color32::From(Color::red));

    // Now the first vertex differs from the wanted colour, so all three are painted, the red one
    // included, and the alpha is written with the colour.
    UiMeshRenderer::ColorizeMesh(&mesh, Color::blue.WithAlpha(0.5f));
    for (const Vertex& vertex : mesh.vertices())
        EXPECT_EQ(vertex.color, Color32::From(Color::blue.WithAlpha(0.5f)));
    // A null mesh must be accepted and do nothing.
    UiMeshRenderer::ColorizeMesh(nullptr, Color::blue);
}

}  // namespace

}  // namespace gorath
