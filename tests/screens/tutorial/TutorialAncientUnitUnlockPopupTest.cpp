// The tutorial's notice of the match's ancient unit, which shows the unit in 3D.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/Material.h"
#include "gamedata/InterfaceStaticData.h"
#include "tests/screens/ancients/AncientScreenFixture.h"
#include "tutorial/records/TutorialMatchData.h"
#include "ui/framework/mesh/UiMeshRenderer.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

using TutorialAncientUnitUnlockPopupTest = AncientScreenFixture;

TEST_F(TutorialAncientUnitUnlockPopupTest, TheUnitIsDrawnByThePopupsMeshWidgetAsSoonAsItArrives) {
    const auto& matches = InterfaceStaticData::tutorialMatches();
    const auto bringing = std::ranges::find_if(
        matches, [](const auto& match) { return !match->rules.ancientUnits.empty(); });
    ASSERT_NE(bringing, matches.end());
    InTheTutorial(int(bringing - matches.begin()));

    ui().otherPopupManager->CreateTutorialAncientUnitUnlockPopup("", "A message", "", {});
    // Before any frame has passed, the popup has had its widget take the unit over.
    const Ref<GameObject> unit = GameObject::Find("AncientUnit");
    ASSERT_TRUE(unit);
    const Ref<UiMeshRenderer> widget = unit->GetComponentInParent<UiMeshRenderer>();
    ASSERT_TRUE(widget);
    std::set<std::shared_ptr<Material>> copies;
    for (const auto& entry : widget->materialCopies()) copies.insert(entry.second);
    const auto renderers = unit->GetComponentsInChildren<Renderer>();
    ASSERT_FALSE(renderers.empty());
    for (const Ref<Renderer>& renderer : renderers)
        EXPECT_TRUE(copies.contains(renderer->sharedMaterial())) << renderer->gameObject()->name();
}

}  // namespace
}  // namespace gorath
