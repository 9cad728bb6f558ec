/*
 * Lays prize lines out as tiles and keeps those tiles for later calls. The two Init methods only
 * choose a template name; Layout resolves it, grows the tile collection as far as needed and draws
 * each prize on its tile. The remaining methods walk the same collection and skip empty
 * references.
 */
#include "shop/PrizeHandler.h"

#include "data/DataController.h"
#include "data/DSOUi.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "shop/ItemPrizeController.h"

namespace game {
namespace {

const DSOUi* Ui() {
    const DataController* hub = DataController::instance;
    return hub ? hub->CoreDataUi.get() : nullptr;
}

}  // namespace

void PrizeHandler::InitPrize(const std::vector<Prize>& prizes, engine::Transform* _parent, ItemPrizeType kind,
                             int indexPlus) {
    const DSOUi* ui = Ui();
    std::string name;
    // Without the designer data the name stays empty, which matters only while no template is
    // held, since Layout looks the name up just once.
    if (ui) name = kind == ItemPrizeType::PrizeHasNotBackAndName ? ui->Ref_ItemPrize2 : ui->Ref_ItemPrize;
    Layout(prizes, _parent, name, indexPlus);
}

void PrizeHandler::InitSmallPrize(const std::vector<Prize>& prizes, engine::Transform* _parent) {
    const DSOUi* ui = Ui();
    Layout(prizes, _parent, ui ? ui->Ref_SmallItemPrize : std::string(), 0);
}

void PrizeHandler::Layout(const std::vector<Prize>& prizes, engine::Transform* _parent, const std::string& templateName,
                          int indexPlus) {
    if (!ref_itemPrize.valid()) {
        const engine::Prefab* found = engine::Prefab::Find(templateName);
        if (!found) {
            engine::Log::Error("PrizeHandler: no prize tile template \"" + templateName + "\"");
            return;
        }
        ref_itemPrize = *found;
    }
    parent = _parent ? _parent->gameObject() : nullptr;
    if (indexPlus < 0) indexPlus = 0;
    for (size_t i = 0; i < prizes.size(); ++i) {
        const size_t p = static_cast<size_t>(indexPlus) + i;
        // Grows the collection up to slot p, so skipped slots get tiles too. With indexPlus 2,
        // three prizes and no tiles yet, the first pass makes tiles 0, 1 and 2, then prizes go to
        // 2, 3 and 4.
        while (itemPrizeCollection.size() <= p) {
            engine::GameObject* made = ref_itemPrize.Instantiate(_parent);
            ItemPrizeController* tile = made ? made->GetComponent<ItemPrizeController>() : nullptr;
            if (!tile) {
                engine::Log::Error("PrizeHandler: the template \"" + ref_itemPrize.name() + "\" makes no prize tile");
                return;
            }
            itemPrizeCollection.emplace_back(tile);
        }
        // An empty reference still takes up its slot, so the prizes after it keep their positions.
        if (ItemPrizeController* tile = itemPrizeCollection[p].get()) tile->Init(prizes[i], false, false, false);
    }
}

void PrizeHandler::SetTitleText(bool show) {
    for (const auto& tile : itemPrizeCollection)
        if (tile) tile->SetTextTitle(show);
}

void PrizeHandler::FixedBattlePrize() {
    for (const auto& tile : itemPrizeCollection)
        if (tile) tile->FixedBattlePrize();
}

void PrizeHandler::HidePrize() {
    // Hidden tiles stay in the collection and keep their slots.
    for (const auto& tile : itemPrizeCollection)
        if (tile && tile->gameObject()->activeSelf()) tile->gameObject()->SetActive(false);
}

}  // namespace game
