#pragma once
// One gift icon of a past-ranking row: the chest's picture and how many of that chest the rank
// gives; a tap previews the chest's contents.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "shop/ChestType.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ShowDetailGift : public engine::Behaviour {
public:
    // The count label: a zero-width non-joiner, then "×" and the count.
    static std::string CountText(int32_t count);

    // Shows the chest's picture (asked only when the chest changes) and the count.
    void Init(ChestType chestType, int32_t count);
    void SetChestRefrence();
    void SetCount(int32_t count);
    // The icon's tap: the chest detail popup with the chest's prize list.
    void OnClick();
    // The chest's prize list (the claim window's rule).
    std::vector<Prize> GetPrize(ChestType chestType) const;

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Label> txtCount;
    game::ChestType ChestType = game::ChestType::None;

private:
    std::string picture_;
};

}  // namespace game
