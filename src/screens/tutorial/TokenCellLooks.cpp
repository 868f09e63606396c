/*
 * Copies a rival's token cell from a template, finds its parts by path and restyles it later.
 * `Build` stores the found parts in a `GorathTokenCell` and ends in `ShowRival`, which sets the
 * id, the name and the token model, and which can also be called alone to give a cell to another
 * rival. The `Set` functions keep no record of the look: they write straight to the widgets the
 * cell refers to, so those must be in place first. The token is drawn by a mesh widget, which has
 * to gather its renderers again after the model below the holder changes.
 */
#include "screens/tutorial/TokenCellLooks.h"

#include <algorithm>
#include <string>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTools.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/ExtensionMethods.h"
#include "gamedata/InterfaceStaticData.h"
#include "ui/framework/mesh/UiMeshRenderer.h"

namespace gorath::TokenCellLooks {
namespace {

/// Room from one heart's centre to the next.
constexpr float heartSpacing = 42;

// A path that leads nowhere gives a null reference, so that optional parts can be tested for by
// the caller.
Ref<GameObject> Part(const GameObject& root, std::string_view path) {
    const Ref<Transform> found = root.transform()->Find(path);
    return found ? found->gameObject() : Ref<GameObject>();
}

template <class T>
Ref<T> PartOf(const GameObject& root, std::string_view path) {
    const Ref<GameObject> part = Part(root, path);
    return part ? part->GetComponent<T>() : Ref<T>();
}

}  // namespace

Ref<GorathTokenCell> Build(const GameObject& cellTemplate, GameObject& parent, int gorathID,
                           int hearts, const std::vector<Ref<GameObject>>& tokenModels) {
    const Ref<GameObject> root = Instantiate(&cellTemplate, parent.transform().get());
    root->SetActive(true);
    root->SetName("Rival" + std::to_string(gorathID));
    const Ref<GorathTokenCell> cell = root->AddComponent<GorathTokenCell>();
    cell->glowSprite = Part(*root, "Glow");
    cell->uiMeshRenderer = PartOf<UiMeshRenderer>(*root, "Token");
    cell->modelHolder = Part(*root, "Token/Holder");
    cell->gorathTokenModels = tokenModels;
    cell->crossUIWidget = Part(*root, "Cross");
    cell->crossTweenScale = PartOf<ScaleTween>(*root, "Cross");
    cell->leftCrosSprite = PartOf<SpriteWidget>(*root, "Cross/Left");
    cell->rightCrossSprite = PartOf<SpriteWidget>(*root, "Cross/Right");
    // Hearts and its first child are required of the template, even for a cell with no hearts,
    // since both are used without a test.
    const Ref<GameObject> row = Part(*root, "Hearts");
    const Ref<Transform> heartTemplate = row->transform()->GetChild(0);
    // The heart template stays in the row, so it is switched off to keep it from showing as one
    // heart too many.
    heartTemplate->gameObject()->SetActive(false);
    for (int i = 0; i < hearts; ++i) {
        const Ref<GameObject> made =
            Instantiate(heartTemplate->gameObject().get(), row->transform().get());
        made->SetActive(true);
        made->SetName("Heart" + std::to_string(i));
        // Centres the row on its own origin: 3 hearts stand at -42, 0 and 42, and 2 hearts at -21
        // and 21. Dividing as float keeps the half step that an even count needs.
        made->transform()->SetLocalPosition(
            {(static_cast<float>(i) - static_cast<float>(hearts - 1) / 2) * heartSpacing, 0, 0});
        GorathTokenCell::HeartGorathTokenCell heart;
        heart.heartSlot = PartOf<SpriteWidget>(*made, "Slot");
        heart.heartIcon = PartOf<SpriteWidget>(*made, "Icon");
        heart.crossUIWidget = Part(*made, "Cross");
        heart.leftCrosSprite = PartOf<SpriteWidget>(*made, "Cross/Left");
        heart.rightCrossSprite = PartOf<SpriteWidget>(*made, "Cross/Right");
        heart.crossTweenScale = PartOf<ScaleTween>(*made, "Cross");
        heart.heartTweenScale = PartOf<ScaleTween>(*made, "Icon");
        cell->tokenHearts.push_back(heart);
    }
    // Comes last, because it writes the id into the hearts gathered above and needs the holder,
    // the models and the mesh widget already set.
    ShowRival(*cell, gorathID);
    return cell;
}

// The id is stored even when the rival has no data or no model; the name is then empty, or the
// holder is left without a token. A cell without a holder is done after its name.
void ShowRival(GorathTokenCell& cell, int gorathID) {
    cell.gorathID = gorathID;
    for (GorathTokenCell::HeartGorathTokenCell& heart : cell.tokenHearts) heart.gorathID = gorathID;
    if (const Ref<Label> name = PartOf<Label>(*cell.gameObject(), "Name")) {
        const GorathData* rival = InterfaceStaticData::GetGorathData(gorathID);
        name->text = rival ? rival->localizedName() : "";
    }
    if (!cell.modelHolder) return;
    const auto index = static_cast<std::size_t>(gorathID);
    // The sign is tested first, since a negative id turns into a huge index in the cast, and the
    // bound before the element is read. A null entry counts as no model.
    const bool hasModel =
        gorathID >= 0 && index < cell.gorathTokenModels.size() && cell.gorathTokenModels[index];
    const Ref<GameObject> wanted = hasModel ? cell.gorathTokenModels[index] : nullptr;
    // A cell shown again keeps its token rather than gaining a second one. Another rival's token
    // goes at once, inactive, so that the widget below does not gather its renderers again.
    bool isShown = false;
    for (const Ref<Transform>& child : cell.modelHolder->transform()->children()) {
        // Tokens are compared by object name. Just the first match stays; a second child of that
        // name is removed like the others.
        if (wanted && !isShown && child->gameObject()->name() == wanted->name()) {
            isShown = true;
            continue;
        }
        child->gameObject()->SetActive(false);
        child->SetParent(nullptr);
        Destroy(child->gameObject());
    }
    if (wanted && !isShown) {
        const Ref<GameObject> model = AddChild(*cell.modelHolder, wanted.get());
        model->SetActive(true);
        ExtensionMethods::SetLayerRecursively(model.get(), cell.modelHolder->layer());
    }
    // Has to follow both the removals and the addition, so that the widget gathers the renderers
    // of the token now in place.
    if (cell.uiMeshRenderer) cell.uiMeshRenderer->RefreshRenderers(false);
    // Undrained at once, so that it is drawn alike before and after its first dimming.
    SetIntensity(cell, 0);
}

void SetHeart(const GorathTokenCell& cell, int index, TutorialTokens::Heart state,
              Color crossedTint) {
    SetHeart(cell.tokenHearts.at(static_cast<std::size_t>(index)), state, crossedTint);
}

// Writes the whole look for each state, so states may follow one another in any order. Scales go
// back to one and strokes to full, which undoes whatever an animation left halfway.
void SetHeart(const GorathTokenCell::HeartGorathTokenCell& heart, TutorialTokens::Heart state,
              Color crossedTint) {
    using enum TutorialTokens::Heart;
    heart.heartSlot->gameObject()->SetActive(state != Hidden);
    heart.heartIcon->gameObject()->SetActive(state != Hidden);
    heart.heartIcon->transform()->SetLocalScale(Vector3::one);
    heart.heartIcon->color = state == Crossed ? crossedTint : Color::white;
    heart.crossUIWidget->SetActive(state == Crossed);
    heart.crossUIWidget->transform()->SetLocalScale(Vector3::one);
    for (const Ref<SpriteWidget>& stroke : {heart.leftCrosSprite, heart.rightCrossSprite}) {
        if (stroke) stroke->fillAmount = 1;
    }
}

// Stops at the shorter list: with 2 states and 3 hearts, the third heart keeps its look.
void SetHearts(const GorathTokenCell& cell, const std::vector<TutorialTokens::Heart>& states,
               Color crossedTint) {
    for (std::size_t i = 0; i < states.size() && i < cell.tokenHearts.size(); ++i)
        SetHeart(cell, static_cast<int>(i), states[i], crossedTint);
}

// The strokes fill one after the other: 0.5 gives half the left one and none of the right, 1.5 all
// of the left and half of the right. At 0 or below the cross is hidden.
void SetCross(const GorathTokenCell& cell, float strokes) {
    cell.crossUIWidget->SetActive(strokes > 0);
    cell.leftCrosSprite->fillAmount = std::clamp(strokes, 0.0f, 1.0f);
    cell.rightCrossSprite->fillAmount = std::clamp(strokes - 1, 0.0f, 1.0f);
}

// Dimming combines a grey tint with a full drain in the shader; lighting undoes both.
void SetEnabled(const GorathTokenCell& cell, bool enabled) {
    cell.glowSprite->SetActive(enabled);
    cell.uiMeshRenderer->color = enabled ? Color::white : disabledTint;
    SetIntensity(cell, enabled ? 0 : 1);
}

void SetIntensity(const GorathTokenCell& cell, float intensity) {
    // Static, so that the property is made once, at the first call, and then serves every cell.
    static const ShaderProperty drain("_Intensity");
    if (cell.uiMeshRenderer) cell.uiMeshRenderer->SetFloat(drain, intensity, true);
}

}  // namespace gorath::TokenCellLooks
