/*
 * Fills a row of framed icons with the skills of a reward and moves the frames to suit the place
 * they are shown in. `OnShow` asks the asset manager for one icon per skill, filtered by the
 * selected hero and the skill's icon type, and writes picture and name when that icon is
 * delivered. `SetMode` works on the frames and labels alone, so it needs no reward. Frames,
 * anchors, labels and reward items are matched by position.
 */
#include "screens/skills/SkillMysteryBoxItem.h"

#include <memory>
#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "foundation/SafeInvoke.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/skills/SkillPointData.h"
#include "service/LocalPlayerManager.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"

namespace gorath {

void SkillMysteryBoxItem::FrameIcon::Describe(Fields<FrameIcon>& fields) {
    fields.Add("frame", &FrameIcon::frame);
    fields.Add("sprite", &FrameIcon::sprite);
}

void SkillMysteryBoxItem::Holder::Describe(Fields<Holder>& fields) {
    fields.Add("holders", &Holder::holders);
}

void SkillMysteryBoxItem::Describe(Fields<SkillMysteryBoxItem>& fields) {
    using S = SkillMysteryBoxItem;
    fields.Base<MysteryBoxItem>();
    fields.Add("Frameicons", &S::Frameicons);
    fields.Add("holders", &S::holders);
    fields.Add("labels", &S::labels);
}
GORATH_REGISTER(SkillMysteryBoxItem);

void SkillMysteryBoxItem::SetMode(Mode mode, Action<> callback) {
    MysteryBoxItem::SetMode(mode, std::move(callback));
    const auto m = static_cast<std::size_t>(mode);
    for (std::size_t i = 0; i < Frameicons.size(); ++i) {
        if (const Ref<GameObject>& frame = Frameicons[i].frame) {
            // The mode's number picks the anchor set and `i` the anchor in it: frame 1 goes under
            // anchor 1 of that set. Where either is missing the frame keeps its parent, but its
            // local position, rotation and scale are still reset below.
            if (m < holders.size() && i < holders[m].holders.size() && holders[m].holders[i])
                frame->transform()->SetParent(holders[m].holders[i]->transform().get(), false);
            const Ref<Transform> place = frame->transform();
            place->SetLocalPosition(Vector3::zero);
            place->SetLocalRotation(Quaternion::identity);
            place->SetLocalScale(Vector3::one * FRAME_SCALE);
        }
        if (i < labels.size() && labels[i]) labels[i]->SetEnabled(mode == Mode::LevelUp);
    }
}

void SkillMysteryBoxItem::OnShow(const Wrapper& wrapper, Action<> callback) {
    const std::shared_ptr<const GorathData> hero =
        GameManager::PlayerProfile().Model->SelectedGorath->Gorath->gorathData;
    const auto reward = std::dynamic_pointer_cast<const SkillRewardItem>(wrapper.rewardItem);
    const Ref<SkillMysteryBoxItem> self = this;
    VAssetManager::GetAssets(
        [&](VAssetManager& assets) {
            if (!reward) return;
            // Stops at the shorter list: with three frames and two skills, the third frame keeps
            // what it had. A reward of another kind casts to null above and asks for no icons.
            for (std::size_t i = 0; i < Frameicons.size() && i < reward->items.size(); ++i) {
                const std::shared_ptr<SkillPointData>& skill = reward->items[i];
                if (!skill) continue;
                const VAssetManager::IconFilter filter{.gorathData = hero,
                                                       .iconType = skill->iconType};
                assets.GetFilteredIcon(
                    filter, [self, i, skill](UIAbstractOrbIconController* source) {
                        // The item may be gone by the time the icon is delivered, hence the check
                        // on `self`. Without a source, neither picture nor name is touched.
                        if (!self || !source) return;
                        if (const Ref<SpriteRenderer>& sprite = self->Frameicons[i].sprite)
                            sprite->sprite = source->GetSprite(skill->spriteIndex);
                        if (i < self->labels.size() && self->labels[i])
                            self->labels[i]->text = skill->localizedName();
                    });
            }
        },
        std::move(callback));
}

}  // namespace gorath
