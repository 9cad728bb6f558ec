#pragma once
// Fills a parent with prize tiles (ItemPrizeController), one per prize line, reusing the tiles it
// made before. The screen that shows the prizes owns it. The tile template is chosen on first use
// from the designer data (DSOUi) and kept.
#include <string>
#include <vector>

#include "data/Prize.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shop/ItemPrizeType.h"

namespace engine {
class GameObject;
class Transform;
}

namespace game {

class ItemPrizeController;

class PrizeHandler {
public:
    void InitPrize(const std::vector<Prize>& prizes, engine::Transform* parent) {
        InitPrize(prizes, parent, ItemPrizeType::PrizeHasBackAndName, 0);
    }
    void InitPrize(const std::vector<Prize>& prizes, engine::Transform* parent, ItemPrizeType kind) {
        InitPrize(prizes, parent, kind, 0);
    }
    // Draws prize i on tile indexPlus + i (no card-count bar, no name, no new-card mark), making
    // the missing tiles under `parent`. The first call chooses the template: the one without
    // background and name for PrizeHasNotBackAndName, the one with them otherwise. Tiles past the
    // prizes keep what they showed.
    void InitPrize(const std::vector<Prize>& prizes, engine::Transform* parent, ItemPrizeType kind, int indexPlus);
    // InitPrize from tile 0 with the small tile template (when this is the first use).
    void InitSmallPrize(const std::vector<Prize>& prizes, engine::Transform* parent);
    // Shows or hides the name label of every tile.
    void SetTitleText(bool show);
    void FixedBattlePrize();
    void HidePrize();

    engine::Prefab ref_itemPrize;  // the tile template; invalid before the first use
    std::vector<engine::Ref<ItemPrizeController>> itemPrizeCollection;
    engine::Ref<engine::GameObject> parent;

private:
    void Layout(const std::vector<Prize>& prizes, engine::Transform* parent, const std::string& templateName, int indexPlus);
};

}  // namespace game
