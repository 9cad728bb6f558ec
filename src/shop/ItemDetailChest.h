#pragma once
// One amount line of the chest and prize detail popups: a coin, gem or crystal amount with its
// icon, in the currency's colour.
#include <cstdint>
#include <string>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ItemDetailChest : public engine::Behaviour {
public:
    // Shows the line with the prize's Count as a plain number (the factor left out); a coin, gem
    // or crystal line takes its colour and its icon "Chest[Coin]", "Chest[Gem]" or
    // "Chest[Crystal]", shown once the picture has arrived.
    void init(const Prize& prize);

    // The icon address of a line kind; empty for a kind without an amount line.
    static std::string IconAddress(PrizeType type);

    engine::Ref<engine::ui::Label> txtCount;
    engine::Ref<engine::ui::Image> icon;
    engine::Color colorCoin{1, 0.83f, 0.3f, 1};
    engine::Color colorGem{0.9f, 0.3f, 0.5f, 1};
    engine::Color colorCristal{0.45f, 0.82f, 0.96f, 1};

private:
    uint64_t request_ = 0;
};

}  // namespace game
