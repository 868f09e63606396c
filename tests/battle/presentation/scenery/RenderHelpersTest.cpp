/*
 * Checks small components that change materials and renderers, in a world without a battle. Each
 * test registers a JSON document as a template, makes objects from it, drives them by animator
 * parameters, events or time, and then reads the renderer's material. The question that returns in
 * many of them is whose material was changed: the object's own copy, or the one it shares with its
 * template and its siblings.
 */
#include <string>

#include "battle/match/session/InGameEvents.h"
#include "battle/presentation/scenery/islands/damage/IslandMecanimVisual.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class RenderHelpersTest : public WorldTest {
protected:
    // The document is registered under the fixed name "thing", so a test can load the same
    // template again later and compare its material with that of the object made here.
    Ref<GameObject> Make(std::string json) {
        AddDocument("thing", std::move(json));
        return Instantiate(Resources::LoadTemplate("thing"));
    }
    static Material& MaterialOf(const GameObject* object) {
        return *object->GetComponent<Renderer>()->sharedMaterial();
    }
};

TEST_F(RenderHelpersTest, AnAnimatorDrivesAlphaAndOffsetOfItsOwnCopyOnly) {
    // Both controls read the one parameter. The offset starts at (0.5, 0), and the curve replaces
    // only its second part, which gives (0.5, 0.25).
    const Ref<GameObject> object = Make(R"({
        "MeshRenderer": {"material": {"_Color": "#FF0000", "_MainTex_ST": [1, 1, 0.5, 0]}},
        "Animator": {"controller": {"parameters": {"Alpha": "Float"}, "states": [{"name": "A"}]}},
        "AlphaParameterControl": {"_animator": "."},
        "UVParameterControl": {"anim": ".", "curveName": "Alpha"}})");
    object->GetComponent<Animator>()->SetFloat("Alpha", 0.25f);
    Step(2);
    EXPECT_EQ(MaterialOf(object).color(), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(MaterialOf(object).mainTextureOffset(), Vector2(0.5f, 0.25f));
    // The template keeps its alpha of 1, which shows that the fade was written to the object's own
    // copy.
    EXPECT_EQ(MaterialOf(Resources::LoadTemplate("thing").get()).color().a, 1);
}

TEST_F(RenderHelpersTest, OnlyThePlainFaderCanFadeTheMaterialThatItsCopiesShare) {
    for (const std::string fader : {"AlphaParameterControl", "AlphaParameterControlSkinned"}) {
        SCOPED_TRACE(fader);
        // The document carries the fader's name, so the two rounds of the loop work on separate
        // templates and a material changed in the first can't leak into the second.
        AddDocument(fader, R"({"MeshRenderer": {"material": {"_Color": "#FF0000"}},
            "Animator": {"controller": {"parameters": {"Alpha": "Float"}, "states": [{"name": "A"}]}},
            ")" + fader + R"(": {"_animator": ".", "useSharedMaterial": true}})");
        const Ref<GameObject> first = Instantiate(Resources::LoadTemplate(fader));
        const Ref<GameObject> second = Instantiate(Resources::LoadTemplate(fader));
        first->GetComponent<Animator>()->SetFloat("Alpha", 0.25f);
        second->GetComponent<Animator>()->SetFloat("Alpha", 0.75f);
        Step(2);

        // Both documents ask for the shared material, but only the plain fader uses it. There the
        // second object's 0.75 is what remains on both objects and on the template. The skinned
        // fader keeps 0.25 and 0.75 apart and leaves the template at 1.
        const bool isShared = fader == "AlphaParameterControl";
        EXPECT_EQ(&MaterialOf(first) == &MaterialOf(second), isShared);
        EXPECT_EQ(MaterialOf(first).color(), Color(1, 0, 0, isShared ? 0.75f : 0.25f));
        EXPECT_EQ(MaterialOf(second).color(), Color(1, 0, 0, 0.75f));
        EXPECT_EQ(MaterialOf(Resources::LoadTemplate(fader).get()).color().a,
                  isShared ? 0.75f : 1.0f);
    }
}

TEST_F(RenderHelpersTest, OnlyTheSkinnedOffsetWaitsForItsAnimator) {
    const Ref<GameObject> object = Make(R"({"children": {
        "Plain": {"MeshRenderer": {}, "Animator": {"controller": {"parameters": {"V": "Float"}, "states": [{"name": "A"}]}},
                  "UVParameterControl": {"anim": ".", "curveName": "V"}},
        "Skinned": {"MeshRenderer": {}, "Animator": {"controller": {"parameters": {"V": "Float"}, "states": [{"name": "A"}]}},
                    "UVParameterControlSkinned": {"anim": ".", "curveName": "V"}}}})");
    // The value is set first and the animator switched off afterwards. The plain control still
    // applies 0.5, while the skinned one leaves the offset at 0.
    for (const GameObject* part : object->children()) {
        part->GetComponent<Animator>()->SetFloat("V", 0.5f);
        part->GetComponent<Animator>()->SetEnabled(false);
    }
    Step(2);
    EXPECT_EQ(MaterialOf(object->transform()->Find("Plain")->gameObject()).mainTextureOffset().y,
              0.5f);
    EXPECT_EQ(MaterialOf(object->transform()->Find("Skinned")->gameObject()).mainTextureOffset().y,
              0.0f);
}

TEST_F(RenderHelpersTest, ScrollingWrapsRound) {
    const Ref<GameObject> object = Make(R"({"MeshRenderer": {}, "ScrollingUVs": {}})");
    StepSeconds(2.24);
    // The expected value is 2.24 less two whole turns, so the offset has to start again from 0
    // instead of growing on.
    EXPECT_NEAR(MaterialOf(object).mainTextureOffset().x, 0.24, 0.021);
}

TEST_F(RenderHelpersTest, DamageRevealsOnHiddenCopiesNamedAfterTheirRenderers) {
    for (const std::string visual : {"IslandCracksVisual", "IslandDamageVisual"}) {
        SCOPED_TRACE(visual);
        AddDocument(visual, R"({")" + visual + R"(": {}, "children": {
            "Rift": {"MeshRenderer": {"material": {"_Threshold": 1}}},
            "Scar": {"MeshRenderer": {"material": {"_Threshold": 1}}}}})");
        // No frame is stepped before the checks, so the copies must be made, named and hidden
        // while the object is being instantiated. The copy for "Rift" is called "Rift_RuntimeMat".
        const Ref<GameObject> object = Instantiate(Resources::LoadTemplate(visual));
        for (const GameObject* part : object->children()) {
            const Ref<Renderer> renderer = part->GetComponent<Renderer>();
            EXPECT_EQ(renderer->sharedMaterial()->name, part->name() + "_RuntimeMat");
            EXPECT_FALSE(renderer->enabled());
        }
    }
}

TEST_F(RenderHelpersTest, AnAnimatedPieceShowsAgainAtEveryActivation) {
    const Ref<GameObject> object = Make(R"({"IslandMecanimVisual": {}, "children": {
        "Piece": {"Animator": {"controller": {"states": [{"name": "impact"}]}}}}})");
    const GameObject& piece = *object->children().front();
    // The first round sees the piece hide after the start, the second sees it hide again after an
    // activation. A timer that ran only once would fail the second round.
    for (int round = 0; round < 2; ++round) {
        StepSeconds(1.1);
        EXPECT_FALSE(piece.activeSelf());
        object->GetComponent<IslandMecanimVisual>()->Activate();
        EXPECT_TRUE(piece.activeSelf());
    }
}

TEST_F(RenderHelpersTest, AHiddenRendererLetsGoOfItsOwnCopyAndLeavesTheSharedMaterialWhole) {
    const Ref<GameObject> object = Make(R"({"MeshRenderer": {"material": {"_Color": "#FFFFFF"}},
        "DisableRendererAfterSeconds": {"lifeTime": 1, "releaseMaterial": true}})");
    const Ref<Renderer> renderer = object->GetComponent<Renderer>();
    // Held from before the release, because the renderer wears a different material afterwards and
    // could no longer lead to this one.
    const std::shared_ptr<Material> shared = renderer->sharedMaterial();
    shared->SetMainTexture(Texture::White());
    InGameEvents::TriggerGameStarted();
    // The looks at 0.9 s and 1.1 s lie on either side of the lifetime of 1 s.
    StepSeconds(0.9);
    EXPECT_TRUE(renderer->enabled());
    StepSeconds(0.2);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_NE(renderer->sharedMaterial(), shared);
    // The template and every other copy still wear the texture.
    EXPECT_EQ(shared->mainTexture(), Texture::White());
    EXPECT_EQ(MaterialOf(Resources::LoadTemplate("thing").get()).mainTexture(), Texture::White());
}

}  // namespace
}  // namespace gorath
