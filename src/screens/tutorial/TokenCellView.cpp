/*
 * Builds a rival's token cell as a plain value holding references into a copied template, and
 * restyles the cell through them. `Create` makes the copy, finds its parts by path and adds the
 * hearts; the setters then write to those widgets. They can be const because they change the
 * objects referred to and not the view itself. A view made without `Create` has null parts, so it
 * cannot be passed to the setters.
 */
#include "screens/tutorial/TokenCellView.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

/// Room from one heart's centre to the next.
constexpr float heartSpacing = 42;

// Null when the path leads nowhere, which is how an optional part shows that it is absent.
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

TokenCellView TokenCellView::Create(const GameObject& cellTemplate, GameObject& parent,
                                    int gorathID, int hearts) {
    TokenCellView cell;
    cell.gorathID = gorathID;
    cell.root = Instantiate(&cellTemplate, parent.transform().get());
    cell.root->SetActive(true);
    cell.root->SetName("Rival" + std::to_string(gorathID));
    cell.glow = Part(*cell.root, "Glow");
    cell.token = PartOf<Widget>(*cell.root, "Token");
    cell.cross = Part(*cell.root, "Cross");
    cell.leftStroke = PartOf<SpriteWidget>(*cell.root, "Cross/Left");
    cell.rightStroke = PartOf<SpriteWidget>(*cell.root, "Cross/Right");
    // The label is optional. An id without data empties its text, so that the template's own
    // wording does not show.
    if (const Ref<Label> name = PartOf<Label>(*cell.root, "Name")) {
        const GorathData* rival = InterfaceStaticData::GetGorathData(gorathID);
        name->text = rival ? rival->localizedName() : "";
    }
    const Ref<GameObject> row = Part(*cell.root, "Hearts");
    const Ref<Transform> heartTemplate = row->transform()->GetChild(0);
    heartTemplate->gameObject()->SetActive(false);
    for (int i = 0; i < hearts; ++i) {
        HeartView heart;
        heart.root = Instantiate(heartTemplate->gameObject().get(), row->transform().get());
        heart.root->SetActive(true);
        heart.root->SetName("Heart" + std::to_string(i));
        // Keeps the row centred for any count: 4 hearts stand at -63, -21, 21 and 63, and a single
        // one at 0.
        heart.root->transform()->SetLocalPosition(
            {(static_cast<float>(i) - static_cast<float>(hearts - 1) / 2) * heartSpacing, 0, 0});
        heart.slot = PartOf<SpriteWidget>(*heart.root, "Slot");
        heart.icon = PartOf<SpriteWidget>(*heart.root, "Icon");
        heart.cross = Part(*heart.root, "Cross");
        heart.leftStroke = PartOf<SpriteWidget>(*heart.root, "Cross/Left");
        heart.rightStroke = PartOf<SpriteWidget>(*heart.root, "Cross/Right");
        heart.crossTween = PartOf<ScaleTween>(*heart.root, "Cross");
        cell.hearts.push_back(heart);
    }
    return cell;
}

// An index past the last heart makes `at` throw, and so does a negative one, which the cast turns
// into a huge value.
void TokenCellView::SetHeart(int index, TutorialTokens::Heart state) const {
    const HeartView& heart = hearts.at(static_cast<std::size_t>(index));
    using enum TutorialTokens::Heart;
    heart.slot->gameObject()->SetActive(state != Hidden);
    heart.icon->gameObject()->SetActive(state != Hidden);
    heart.icon->transform()->SetLocalScale(Vector3::one);
    // The tint is read at this moment, so a later change of `crossedTint` shows on a crossed heart
    // only once its state is set again.
    heart.icon->color = state == Crossed ? crossedTint : Color::white;
    heart.cross->SetActive(state == Crossed);
    heart.cross->transform()->SetLocalScale(Vector3::one);
    for (const Ref<SpriteWidget>& stroke : {heart.leftStroke, heart.rightStroke}) {
        if (stroke) stroke->fillAmount = 1;
    }
}

// Surplus entries on either side are passed over: with 5 states and 3 hearts, the last two states
// go unused.
void TokenCellView::SetHearts(const std::vector<TutorialTokens::Heart>& states) const {
    for (std::size_t i = 0; i < states.size() && i < hearts.size(); ++i)
        SetHeart(static_cast<int>(i), states[i]);
}

// One number drives both strokes: 1.25 fills the left one and a quarter of the right. Anything
// above 2 looks like 2.
void TokenCellView::SetCross(float strokes) const {
    cross->SetActive(strokes > 0);
    leftStroke->fillAmount = std::clamp(strokes, 0.0f, 1.0f);
    rightStroke->fillAmount = std::clamp(strokes - 1, 0.0f, 1.0f);
}

// Touches the glow and the token's tint alone; the hearts and the cross keep their look.
void TokenCellView::SetEnabled(bool enabled) const {
    glow->SetActive(enabled);
    token->color = enabled ? Color::white : disabledTint;
}

}  // namespace gorath
