#include "screens/tutorial/GorathTokenCell.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTools.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/ExtensionMethods.h"
#include "gamedata/InterfaceStaticData.h"
#include "ui/framework/mesh/UiMeshRenderer.h"

namespace gorath {
namespace {

/// Room from one heart's centre to the next.
constexpr float heartSpacing = 42;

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

GorathTokenCell GorathTokenCell::Create(const GameObject& cellTemplate, GameObject& parent,
                                        int gorathID, int hearts,
                                        const std::vector<Ref<GameObject>>& tokenModels) {
    GorathTokenCell cell;
    cell.gorathID = gorathID;
    cell.root = Instantiate(&cellTemplate, parent.transform().get());
    cell.root->SetActive(true);
    cell.root->SetName("Rival" + std::to_string(gorathID));
    cell.glowSprite = Part(*cell.root, "Glow");
    cell.token = PartOf<Widget>(*cell.root, "Token");
    cell.uiMeshRenderer = PartOf<UiMeshRenderer>(*cell.root, "Token");
    cell.modelHolder = Part(*cell.root, "Token/Holder");
    cell.gorathTokenModels = tokenModels;
    const auto index = static_cast<std::size_t>(gorathID);
    if (cell.modelHolder && gorathID >= 0 && index < tokenModels.size() && tokenModels[index]) {
        const Ref<GameObject> model = AddChild(*cell.modelHolder, tokenModels[index].get());
        model->SetActive(true);
        ExtensionMethods::SetLayerRecursively(model.get(), cell.modelHolder->layer());
        if (cell.uiMeshRenderer) cell.uiMeshRenderer->RefreshRenderers(false);
        // Undrained at once, so that it is drawn alike before and after its first dimming.
        cell.SetIntensity(0);
    }
    cell.crossUIWidget = Part(*cell.root, "Cross");
    cell.crossTweenScale = PartOf<ScaleTween>(*cell.root, "Cross");
    cell.leftCrosSprite = PartOf<SpriteWidget>(*cell.root, "Cross/Left");
    cell.rightCrossSprite = PartOf<SpriteWidget>(*cell.root, "Cross/Right");
    if (const Ref<Label> name = PartOf<Label>(*cell.root, "Name")) {
        const GorathData* rival = InterfaceStaticData::GetGorathData(gorathID);
        name->text = rival ? rival->localizedName() : "";
    }
    const Ref<GameObject> row = Part(*cell.root, "Hearts");
    const Ref<Transform> heartTemplate = row->transform()->GetChild(0);
    heartTemplate->gameObject()->SetActive(false);
    for (int i = 0; i < hearts; ++i) {
        HeartGorathTokenCell heart;
        heart.gorathID = gorathID;
        heart.root = Instantiate(heartTemplate->gameObject().get(), row->transform().get());
        heart.root->SetActive(true);
        heart.root->SetName("Heart" + std::to_string(i));
        heart.root->transform()->SetLocalPosition(
            {(static_cast<float>(i) - static_cast<float>(hearts - 1) / 2) * heartSpacing, 0, 0});
        heart.heartSlot = PartOf<SpriteWidget>(*heart.root, "Slot");
        heart.heartIcon = PartOf<SpriteWidget>(*heart.root, "Icon");
        heart.crossUIWidget = Part(*heart.root, "Cross");
        heart.leftCrosSprite = PartOf<SpriteWidget>(*heart.root, "Cross/Left");
        heart.rightCrossSprite = PartOf<SpriteWidget>(*heart.root, "Cross/Right");
        heart.crossTweenScale = PartOf<ScaleTween>(*heart.root, "Cross");
        heart.heartTweenScale = PartOf<ScaleTween>(*heart.root, "Icon");
        cell.tokenHearts.push_back(heart);
    }
    return cell;
}

void GorathTokenCell::SetHeart(int index, TutorialTokens::Heart state) const {
    const HeartGorathTokenCell& heart = tokenHearts.at(static_cast<std::size_t>(index));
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

void GorathTokenCell::SetHearts(const std::vector<TutorialTokens::Heart>& states) const {
    for (std::size_t i = 0; i < states.size() && i < tokenHearts.size(); ++i)
        SetHeart(static_cast<int>(i), states[i]);
}

void GorathTokenCell::SetCross(float strokes) const {
    crossUIWidget->SetActive(strokes > 0);
    leftCrosSprite->fillAmount = std::clamp(strokes, 0.0f, 1.0f);
    rightCrossSprite->fillAmount = std::clamp(strokes - 1, 0.0f, 1.0f);
}

void GorathTokenCell::SetEnabled(bool enabled) const {
    glowSprite->SetActive(enabled);
    token->color = enabled ? Color::white : disabledTint;
    SetIntensity(enabled ? 0 : 1);
}

void GorathTokenCell::SetIntensity(float intensity) const {
    static const ShaderProperty drain("_Intensity");
    if (uiMeshRenderer) uiMeshRenderer->SetFloat(drain, intensity, true);
}

}  // namespace gorath
