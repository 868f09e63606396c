/*
 * Checks how the dissolve effect of a damage number treats the material of its text. Starting the
 * effect swaps in a runtime copy and, depending on the tier, sets a scroll speed that later
 * returns to zero; destroying the component puts the first material back. Both tests load the real
 * template and drive it frame by frame.
 */
#include <gtest/gtest.h>

#include "battle/hud/village/UIDissolveText.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using HudWidgetTest = WorldTest;

TEST_F(HudWidgetTest, ADamageNumberScrollsOnlyInTiersThatScroll) {
    const Ref<GameObject> number = Instantiate(Resources::LoadTemplate("hud/damage_number"));
    number->SetActive(true);
    // The flag includes inactive children, so the component is found even if its object is
    // switched off.
    const Ref<UIDissolveText> dissolve = number->GetComponentInChildren<UIDissolveText>(true);
    ASSERT_TRUE(dissolve);
    const Ref<Text> text = dissolve->GetComponent<Text>();
    Step();
    dissolve->DoDissolveEffect(6);
    Step();
    EXPECT_FLOAT_EQ(text->material->GetVector("_ScrollSpeed").y, -0.6f);
    // By now the effect has run out, and the speed must be cleared, not left at its last value.
    StepSeconds(2);
    EXPECT_EQ(text->material->GetVector("_ScrollSpeed"), Vector4{});

    // The smallest tier's speed is 0, which leaves whatever the material had.
    const Vector4 marker{1, 2, 3, 4};
    // The marker is neither zero nor a tier's speed, so a write of either kind would show.
    text->material->SetVector("_ScrollSpeed", marker);
    dissolve->DoDissolveEffect(1);
    for (int frame = 0; frame < 80; ++frame) {
        Step();
        // Checked in each frame, because a value written and later restored would escape a single
        // look at the end.
        ASSERT_EQ(text->material->GetVector("_ScrollSpeed"), marker) << frame;
    }
}

TEST_F(HudWidgetTest, ADissolverBurnsItsOwnCopyAndGivesTheTextsMaterialBack) {
    const Ref<GameObject> number = Instantiate(Resources::LoadTemplate("hud/damage_number"));
    number->SetActive(true);
    const Ref<UIDissolveText> dissolve = number->GetComponentInChildren<UIDissolveText>(true);
    const Ref<Text> text = dissolve->GetComponent<Text>();
    // Held for the whole test, so the material stays alive and comparing pointers stays
    // meaningful.
    const std::shared_ptr<Material> own = text->material;
    Step();
    dissolve->DoDissolveEffect(6);
    // The effect must not write to the material the text came with, since other texts may share
    // it.
    EXPECT_NE(text->material, own);
    EXPECT_EQ(text->material->name, "RuntimeMaterial");

    // Takes effect within the call, so the material must be back without another frame. Only the
    // component goes; the text remains to be looked at.
    DestroyImmediate(dissolve);
    EXPECT_EQ(text->material, own);
}

}  // namespace
}  // namespace gorath
