#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/lists/ListAdapter.h"
#include "gamedata/meta/LevelUpData.h"
#include "screens/leveltrack/LevelUpCellObject.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

class Panel;
class VAssetManager;
struct GorathData;

/// The level track of the profile: a row for every level with what it brings, passed levels
/// checked, and the next level to reach in a row of its own at the top of the view. Past the last
/// level a row for every level after it closes the list. Rebuilt from the profile's level changes.
class LevelUpRewardsContainer : public Component {
public:
    /// Makes the two kinds of row.
    class LevelUpRewardsListAdapter : public ListAdapter<LevelUpCellObject> {
    public:
        static constexpr int LEVEL_CELL = 1;
        static constexpr int LEVEL_CELL_CURRENT = 2;

        LevelUpRewardsListAdapter(std::vector<LevelUpCellObject>& items, GameObject* cell,
                                  GameObject* currentCell, ScrollView* list)
            : ListAdapter(items),
              levelUpRewardsCell(cell),
              levelUpRewardsCellCurrent(currentCell),
              scrollview(list) {}

        int GetModelType(int index) const override;
        std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                                bool isMeasurePass) override;

    private:
        Ref<GameObject> levelUpRewardsCell;
        Ref<GameObject> levelUpRewardsCellCurrent;
        Ref<ScrollView> scrollview;
    };

    static void Describe(Fields<LevelUpRewardsContainer>& fields);

    void UpdateScrollData(const PlayerLevels& levelDictionary);
    /// The texts of a level's rewards, joined by commas.
    static std::string GetRewardName(const LevelUpData& level);

    const std::vector<LevelUpCellObject>& rows() const { return _contentList; }

private:
    void Awake() override;
    /// Queues the requests that fill a row's pictures from its first reward.
    static void RequestPictures(VAssetManager& assets,
                                const std::shared_ptr<const GorathData>& hero,
                                const LevelUpData& level,
                                const std::shared_ptr<LevelUpCellObject::SpriteHolder>& holder);

    Ref<ScrollView> _listView;
    Ref<Panel> _scrollPanel;
    Ref<GameObject> _levelUpRewardListCell;
    Ref<GameObject> _levelUpRewardListCellCurrent;
    std::unique_ptr<LevelUpRewardsListAdapter> _adapter;
    std::vector<LevelUpCellObject> _contentList;
};

}  // namespace gorath
